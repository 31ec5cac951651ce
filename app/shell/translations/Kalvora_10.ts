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
        <source>  Deleting:   %1</source>
        <translation>  Eliminando:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Recalculando:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Total: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [Dependencia TP(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 objeto(s) marcado(s)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (independiente del tipo de plan)</translation>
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
        <source> [%1 items selected]</source>
        <translation> [%1 elementos seleccionados]</translation>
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
        <translation>!! ATENCIÓN ATENCIÓN ATENCIÓN !!&#13;
&#13;
Ha marcado un archivo de gráficos de fondo. &#13;
&#13;
¿Seguro que desea eliminar este archivo de gráficos del fondo?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [incluido]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [no incl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" no es un tipo de plan de este cliente: introduzca un tipo de plan de 0 a 4 que el cliente utilice.</translation>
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
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Para seguir actualizando los informes pulse Sí; para omitir todos los errores pulse Sí a todo</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (sin tiempo)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Tiempo estimado: %2    Tiempo restante: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/seg.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/seg.)      Tiempo total estimado:  %3</translation>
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
        <translation>%1  -  planes de trabajo</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Cantidad: %2 Tiempo: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 parte(s) de texto libre encontrada(s) y eliminada(s).</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>Se encontraron y trataron %1 usuario(s) inactivo(s).</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 parte(s) de nota encontrada(s) y eliminada(s).</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inactivo]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Bloqueado]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Nuevo]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 bytes recibidos de %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 departamento(s) corregido(s)</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 horas por semana&#13;
(Opciones del sistema)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 nivel(es) conservaron su índice: ya se usa en su lista.</translation>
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
        <translation>%1:  (sin cambios)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 sumas %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' no es un número válido</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' es desconocido</translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Fecha&#13;
%2: Tiempo&#13;
%3: Nombre</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Tipo de plan %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Niveles de acceso...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Tipo de plan activo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Añadir  ...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Todas las rondas</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Permitir cambios de nivel</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Asignaci&amp;ón ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>Tiempo/costes medios &amp;diarios</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>Modelos &amp;base ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Co&amp;njuntos base ...</translation>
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
        <translation>Definiciones de ca&amp;lendario ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Techo</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Cambiar base de datos de clientes ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Cambiar con&amp;traseña ...</translation>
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
        <source>&amp;Customer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>Carpeta de la base de datos de clien&amp;tes ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danés</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>P&amp;ropiedades de los datos</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>Opciones de la base de &amp;datos y del sistema ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>Opciones &amp;predeterminadas</translation>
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
        <translation>Modo de &amp;dibujo</translation>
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
        <source>&amp;Endcalculation ...</source>
        <translation>Cálculo &amp;final ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exportar ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Equivalente a tiempo completo</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>&amp;Buscar ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Suelo</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Fórmulas ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Marco sí/no</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francés</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Perfiles de frecuencia ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemán</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>Estado del &amp;montón</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Horas</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índi&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instrucciones ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventario</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir selección</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Inversiones ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>B&amp;loquear / desbloquear nivel</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Iniciar sesión como otro usuario ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (guía de usuario detallada) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materiales ...</translation>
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
        <translation>Sala &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Noruego</translation>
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
        <translation>&amp;Opciones ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>Tareas e&amp;xteriores</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Modo de desplazamiento</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Definiciones de períodos ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Persona&amp;l</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugués</translation>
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
        <translation>I&amp;mprimir pantalla</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>Carpeta del p&amp;rograma ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Control de ca&amp;lidad</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>Perfiles de &amp;calidad</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>Perfiles de &amp;calidad ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Recalcular ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>Invitado &amp;remoto</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>R&amp;eemplazar...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Generador de informes ...</translation>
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
        <source>&amp;Resultfields ...</source>
        <translation>Campos de &amp;resultado ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>Recuperar &amp;valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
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
        <translation>Info de la &amp;sala</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>Modo de &amp;selección</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;Enviar correo electrónico ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>Perfiles de &amp;servicio</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>Perfiles de &amp;servicio ...</translation>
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
        <source>&amp;Several Rounds</source>
        <translation>&amp;Varias rondas</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Hojas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>&amp;Restar área</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Tareas suplementa&amp;rias</translation>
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
        <translation>Opciones del &amp;sistema ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>&amp;Tabla de tiempos</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Administración de usuarios ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Carpeta de la base de datos de usuari&amp;os ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Pared</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>Plan&amp;ificación semanal ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>Modo de &amp;zoom</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' no es una fecha y tiempo válidos</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' no es un valor decimal válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' no es un valor entero válido</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Sin limpieza'</translation>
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
        <translation>( Tiempo de limpieza /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspección /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Máquina /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Otro trabajo, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Otro trabajo, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Otro trabajo, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Trabajo exterior /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Insp. calidad /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Tiempo de servicio /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Tiempo técnico /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Limp. ventanas /</translation>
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
        <source>(No Time)</source>
        <translation>(Sin tiempo)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Originalmente basado en el tiempo)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Algunos)</translation>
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
        <source>2 times a year</source>
        <translation>2 veces al año</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 veces al año</translation>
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
        <translation>4 veces al año</translation>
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
        <translation>6 veces al año</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 ppp</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Buscar más ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Usuario predeterminado &gt;&gt;</translation>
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
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ningún conjunto de objetos asignado &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; No existe &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; ¡El objeto no existe! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Buscar más ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Área de trabajo  /  tiempo de trabajo</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Ya existe una base de datos con el mismo nombre, pruebe con otro nombre.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Hay una nueva versión de Kalvora disponible: %1&#13;
&#13;
¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Hay una selección específica (%1) elegida como filtro de los datos de cuadrícula mostrados.&#13;
¿Desea nombrar temporalmente el dibujo según la selección (%2)?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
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
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Acerca de Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Niv. acceso</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Aceptar solo una "sala" dibujada por registro.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Rango de aceptación</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptada</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Aceptada sin inspección</translation>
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
        <source>Access level information for current user:</source>
        <translation>Información del nivel de acceso del usuario actual:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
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
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Según la descripción de la norma DSF 2451, el perfil de calidad
es demasiado bajo para el nivel higiénico del tipo de sala higiénica elegido.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Según la descripción de la norma DSF 2451, el tipo de sala higiénica elegido
encaja mejor con otro perfil de calidad.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Acción......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activado</translation>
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
        <source>Active Area</source>
        <translation>Área activa</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salas activas</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Fecha de fin activa</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Nivel activo</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Período activo</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Cálculo con días/semanas/meses reales</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Período actual</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Período actual, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Período actual, programa alternativo, nombre</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Período actual, coste medio diario, base</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Período actual, coste medio diario, total</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Período actual, coste medio diario, repaso</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Período actual, tiempo medio diario, base</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Período actual, tiempo medio diario, total</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Período actual, tiempo medio diario, repaso</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Período actual, método normal 1, nombre</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Período actual, método normal 1, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Período actual, método normal 2, ID</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Período actual, método normal 2, nombre</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Período actual, código de programa</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Período actual, programa, ID</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Período actual, programa, nombre</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Período actual, método a fondo 1, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Período actual, método a fondo 1, nombre</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Período actual, método a fondo 2, ID</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Período actual, método a fondo 2, nombre</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Período actual, método de repaso 1, nombre</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Período actual, método de repaso 1, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Período actual, método de repaso 2, ID</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Período actual, método de repaso 2, nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Añadir subnivel</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Añadir línea de texto libre a los seleccionados</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Añadir métodos a varios objetos seleccionados</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Añadir línea de nota a los seleccionados</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Añadir puntos de riesgo</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Añadir sucursal</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Añadir grp. edif.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Añadir parte edif.</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Añadir edificio</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Añadir los cambios a la base de datos.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Añadir país</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Añadir grp. clientes</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Añadir parte cliente</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Añadir cliente</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Añadir planta</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Añadir grp. plantas</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Añadir parte planta</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Añadir texto libre</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Añadir método</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Añadir métodos a varios objetos seleccionados</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Añadir región</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Añadir sala</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Añadir grp. salas</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Añadir parte sala</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Añadiendo sala</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Requisito adicional</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Requisitos adicionales</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Herramientas de administración</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>¿Pestaña de direcciones visible?</translation>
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
        <source>All </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Archivo de imagen JPEG (*.jpg);;Archivo de imagen JPEG (*.jpeg);;Mapas de bits (*.bmp);;Iconos (*.ico);;Metarchivos mejorados (*.emf);;Metarchivos (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Todos los disponibles</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Todos los períodos</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Todos los tipos de plan</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Asignado totalmente a planes de trabajo.</translation>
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
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Se perderán todos los datos, ¿seguro que desea eliminar?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>¿Todos los niveles?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Todos los períodos</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Todos los tipos de plan</translation>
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
        <source>All types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Todos los tipos de trabajo</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Asignado: %1   Libre:%2</translation>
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
        <translation>Alt. o pgm.</translation>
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
        <source>Alternate SQL User-DB Name</source>
        <translation>Nombre alternativo de la base de datos de usuarios SQL</translation>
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
        <translation>Nombre alternativo</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Nombres de nivel alternativos</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Redondear siempre hacia abajo</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Redondear siempre hacia abajo (mín. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Redondear siempre hacia arriba</translation>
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
        <source>Amount used</source>
        <translation>Cantidad usada</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Se produjo un error al conectar con el origen de datos, con el mensaje:
&#13;%1
&#13;Pulse Aceptar para conectar con otro, o Cancelar para salir.</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Se produjo un error al conectar con el origen de datos, con el mensaje:
&#13;No hay interfaz de datos para este tipo de conexión.
&#13;Pulse Aceptar para conectar con otro, o Cancelar para salir.</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Se produjo un error al intentar abrir la base de datos:
&#13;
&#13;%1
&#13;
&#13;Pulse Aceptar para conectar con otro, o Cancelar para salir.</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Y una vez más (aún está a tiempo de cancelar). Se perderán todos los datos, ¿seguro que desea eliminar?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Ángulo: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Aplicar la corrección a la siguiente información</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Aplicando cambios ...</translation>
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
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>¿Está seguro de que desea buscar (y expandir) en TODOS los clientes?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>¿Está seguro de que desea expandir TODOS los clientes?</translation>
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
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>¿Seguro que desea eliminar este perfil de períodos?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>¿Está seguro de que desea eliminar esta dirección?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>¿Seguro que desea eliminar este calendario?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>¿Seguro que desea eliminar este elemento de techo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>¿Está seguro de que desea eliminar este contacto?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>¿Está seguro de que desea eliminar este perfil de digitalizador?</translation>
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
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>¿Está seguro de que desea eliminar este objeto&#13;
y sus elementos asociados?</translation>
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
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>¿Está seguro de que desea cargar las opciones de otro usuario?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>¿Está seguro de que desea mover este objeto&#13;
y sus elementos asociados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>¿Está seguro de que desea imprimir esta pantalla?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>¿Está seguro de que desea reparar la base de datos de clientes?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>¿Está seguro de que desea reparar la base de datos de usuarios?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>¿Está seguro de que desea restablecer todas las opciones a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>¿Seguro que desea restablecer los días laborables del año mostrado a los días naturales?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>¿Seguro que desea restablecer el anclaje del texto del objeto u objetos seleccionados?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>¿Está seguro de que desea restablecer el estado de trabajo de todos los niveles del cliente?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>¿Está seguro de que desea asignar el estado de trabajo "listo para importación de actualización" a todos los niveles del cliente?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>¿Está seguro de que desea establecer/sobrescribir el número de puerta de todos los niveles seleccionados con el id/índice registrado?</translation>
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
        <translation>¿Seguro que desea cambiar la conexión del tipo de trabajo de todos los métodos seleccionados?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>¿Seguro que desea cambiar la vinculación al tipo de trabajo de todos los objetos seleccionados?</translation>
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
        <translation>Basado en el área</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Datos de cálculo basados en el área, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Basado en área c/tiempo</translation>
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
        <translation>Cálc. área/simple</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Representación de datos basada en el área.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Datos de tiempo por área</translation>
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
        <translation>Área/prod./prom.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Área/producción</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Área/producción (prom. diario)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Área/trab.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Área/trab./prom.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Área/trabajo</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Área/trabajo (prom. diario)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Factor basado en el área</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Cursor de flecha</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Preguntar ante una conexión no válida</translation>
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
        <source>Assign</source>
        <translation>Asignar</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Asignar plan(es) de trabajo seleccionado(s)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Asignar símbolo</translation>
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
        <source>Assign basismodel:</source>
        <translation>Asignar modelo base:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Asignar departamento:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Asignar varios símbolos...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Asignar perfil de calidad:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Asignar las 'salas' seleccionadas al plan de trabajo activo.</translation>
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
        <source>Assign serviceprofile:</source>
        <translation>Asignar perfil de servicio:</translation>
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
        <source>Assign workplan:</source>
        <translation>Asignar plan de trabajo:</translation>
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
        <source>Assistants</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Como máximo se pueden marcar %1 elementos.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autenticación:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Crear automáticamente</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Inspección automática</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Inicio de sesión automático:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Inicio de sesión automático con el ID y la contraseña introducidos.&#13;
El ID de usuario predeterminado es 9999, con la contraseña de inicio de sesión que fijó la instalación.&#13;
&#13;
(¡Recuerde activarlo!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Aceptar automáticamente sobrescribir un archivo escrito antes  -  ¡Atención! </translation>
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
        <source>Automatic log-in activated...</source>
        <translation>Inicio de sesión automático activado...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Colocar automáticamente el PDF en la carpeta de documentos del cliente, si existe. Si no, en la carpeta de la base de datos.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Sugerir automáticamente un n.º de puerta al crear.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Sugerir automáticamente un id al crear salas.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Aceptar automáticamente las acciones de 'eliminar'...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Aceptar automáticamente las acciones de 'arrastrar y soltar'...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Obtener automáticamente todos los métodos conectados.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Obtener automáticamente los 'métodos estándar'.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Seleccionar automáticamente la nueva sala después del dibujo</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatización, otros.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatización, otros</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Existe</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Tiempo medio diario</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Cálculo medio</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Costes medios diarios</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Coste medio diario</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Costes medios diarios</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Costes med. diarios</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Área de producción diaria media</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Tiempo medio diario</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Tiempo/costes medios diarios</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Área de trabajo media diaria</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Área de trabajo media diaria, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Área de trabajo diaria media, m²</translation>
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
        <source>Avg. daily time</source>
        <translation>Tiempo med. diario</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Producción media</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Esperando resultados</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Ejes, cuadrículas y guías</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Cantidad de copias de seguridad</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Conjuntos de copias de seguridad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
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
        <translation>Modelo base (uno o varios)</translation>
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
        <translation>Vinc. conjunto base</translation>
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
        <translation>Trabajo base</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Trabajo base/por turnos</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Base/repaso</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Representación de datos basada en el área del modelo base.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Archivo de conversión de modelos base:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Representación de datos basada en objetos del modelo base.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Representación de datos simple del modelo base.</translation>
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
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Como el cliente tiene uno o más niveles bloqueados, el cálculo final se ejecuta varias veces para obtener un resultado preciso.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Detrás</translation>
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
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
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
        <source>Blending (fade):</source>
        <translation>Fundido (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Funcionalidad de fundido</translation>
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
        <source>Bold single</source>
        <translation>Simple en negrita</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Trabajo base y de repaso</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Los parámetros de ventana se usan en el modelo base&#13;
y en el modelo base de limpieza de ventanas.&#13;
&#13;
Tenga en cuenta que este parámetro influye en ambos cálculos.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Sucursal</translation>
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
        <source>Building Floors</source>
        <translation>Plantas del edificio</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Grupo de edificios</translation>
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
        <source>Building Part</source>
        <translation>Parte del edificio</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Cambios de planta</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Cambios de planta (+ bajada)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Plantas del edificio</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Grupo de edificios</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Número del edificio</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Parte del edificio</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Cambios de edificio</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Cambios de edificio (+ regreso)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Edificios, plantas y salas</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>¡Pero DESACTIVADO en el nivel!</translation>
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
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Omitir la comprobación de aplicación en ejecución</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - ejes, cuadrículas y guías.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - encabezados de tipos de cuadrícula</translation>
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
        <translation>Opciones CAD</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>Opciones CAD.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>Opciones CAD</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>Opciones CAD (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>TECHO</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Detalles de cálculo y dibujo</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Calculando parámetros acumulados...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Calculando sumas acumuladas...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Calculando sumas acumuladas... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcular áreas sí/no (profesional / borrador)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calcular escala</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calcular todos los elementos (inventario, pared, etc.) como elementos basados en el área (más área = más tiempo)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Calcular los siguientes tipos de plan</translation>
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
        <source>Calculate level when changed and saved.</source>
        <translation>Calcular el nivel al cambiarlo y guardarlo.</translation>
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
        <source>Calculate object as area-based</source>
        <translation>Calcular el objeto según el área</translation>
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
        <source>Calculation - Other</source>
        <translation>Cálculo - otros</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Cálculo - producción</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Datos de cálculo</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Factor de cálculo</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>El cálculo del área común es ...</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Calibración: fije el 1.er punto ... (en el digitalizador)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Calibración: fije el 2.º punto ... (en el digitalizador)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>No se puede mover el nivel seleccionado. Tiene el mismo ID de usuario que otro bajo "Nuevo superior".</translation>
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
        <source>Cancelled</source>
        <translation>Cancelado</translation>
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
        <translation>No se puede crear el archivo "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>No se puede abrir el archivo "%1". %2</translation>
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
        <source>Cannot write the file. %1</source>
        <translation>No se puede escribir el archivo. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Bloq Mayús: ACTIVADO</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Tec</translation>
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
        <source>Ceiling id</source>
        <translation>ID del techo</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Método de techo</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Nombre del techo</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Tipos de techo &amp; métodos, incluido el inventario de techo</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Posición de celda fuera de la hoja: %1</translation>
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
        <source>Change Connection Info</source>
        <translation>Cambiar información de conexión</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Cambiar base de datos de clientes</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Cambiar de carpeta</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Cambiar códigos ISO</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Cambiar contrase&amp;ña</translation>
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
        <source>Change Tabsheet Position to...</source>
        <translation>Cambiar la posición de las pestañas a...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Cambiar el estilo de las pestañas a...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Cambiar &amp;formato de tiempo</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Cambiar formato de tiempo</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Cambiar base de datos de &amp;usuarios ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Cambiar base de datos de usuarios</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Cambiar base de datos de usuarios (actual: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Cambiar base de datos de usuarios (servidor)  (actual: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Cambiar tipo de trabajo (en objetos seleccionados)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Cambiar tipo de trabajo (en los métodos seleccionados)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Cambiar la ubicación de la base de datos de clientes</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Carpeta de cambios:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Cambiar fuente...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Cambiar formato</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>¿Corregir códigos de programa incorrectos?</translation>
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
        <source>Change or Create a New Customerdatabase</source>
        <translation>Cambiar o crear una nueva base de datos de clientes</translation>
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
        <translation>Cambiar el índice de usuario</translation>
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
        <source>Change timeformat</source>
        <translation>Cambiar formato de tiempo</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Cambiar a ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Cambiar la ubicación de la base de datos de usuarios</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Cambiar valor</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Cambios realizados</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Se han realizado cambios que influyen en el cálculo total.&#13;
¿Recalcular el cliente?</translation>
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
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>¡Cambiar la información afectará a todos los niveles relacionados con el cliente!&#13;
¿Es correcto?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Comprobar HKEY_CLASSES_ROOT en busca de enumeradores SQLOLEDB</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Comprobar índices únicos</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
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
        <source>Checking data...</source>
        <translation>Comprobando datos...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Comprobando índices únicos</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Buscando actualizaciones en el sitio web.  Espere, por favor...</translation>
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
        <translation>Elija cómo tratar la inserción del elemento:</translation>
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
        <translation>Basado en el perímetro</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Basado en perímetro c/tiempo</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Días limp.</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Días limp., per. act.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Días limp., período 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Días limp., período 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Días limp., período 3</translation>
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
        <source>Cleaning technical supplementary percentage</source>
        <translation>Porcentaje suplementario técnico de limpieza</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Limpieza, técnico, máquina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Borrar estado de trabajo</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Borrar estado de trabajo (cliente y todos los subniveles)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Borrar estado de trabajo (incl. subniveles)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Borrar toda la selección</translation>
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
        <source>Close the form</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Cerrar el perfil de digitalizador seleccionado</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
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
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Ancho de columna...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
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
        <source>Column count</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Número de columnas...</translation>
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
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Puerto COM</translation>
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
        <source>Comment/Link</source>
        <translation>Comentario/enlace</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Comentario/nota</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Campo de comentario</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Comentarios &amp; notas</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Comentarios y notas</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Cálculo del área común</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>El área común se calcula en:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>¿Confirma que desea guardar los cambios en las propiedades?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Niveles vinculados:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propiedades de la conexión</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Vinculaciones</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Conexiones entre los métodos del modelo base y el suelo.</translation>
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
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Tipos de contacto</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Nombres de contacto</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Póngase en contacto con el servicio del producto y reinicie el programa.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>¿Pestaña de contactos visible?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continuar &amp;dibujo</translation>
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
        <source>Copy (and overwrite) doornumber</source>
        <translation>Copiar (y sobrescribir) número de puerta</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Copiar métodos del tipo de plan %1</translation>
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
        <source>Copy Object Details From Workplan</source>
        <translation>Copiar detalles de objetos del plan de trabajo</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copiar tipos de plan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copiar los detalles del objeto del modelo base seleccionado a todos los modelos base seleccionados (en esta vista).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Copiar los detalles de objetos del plan de trabajo seleccionado a todos los planes de trabajo seleccionados (en esta vista).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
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
        <source>Copy selected levels id to (door)number</source>
        <translation>Copiar el id de los niveles seleccionados al número (de puerta)</translation>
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
        <translation>Copiando</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Copiando la base de datos, esto puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>¡Copiar los datos del tipo de plan afectará a todos los niveles relacionados con el cliente!&#13;
¿Es correcto?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copiando... (pulse Esc para cancelar)</translation>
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
        <translation>Corrección</translation>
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
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Coste por hora del "grupo de costes %1" del cliente actual</translation>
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
        <source>Cost/hour</source>
        <translation>Coste/hora</translation>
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
        <source>Costs per 2 weeks</source>
        <translation>Costes por 2 semanas</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Costes/2 semanas</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Costes por 3 semanas</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Costes/3 semanas</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Costes por 4 semanas</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Costes/4 semanas</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Costes por día de limpieza</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Costes/día limp.</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Costes por semestre</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Costes/semestre</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Costes por mes</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Costes/mes</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Costes por período</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Costes/período</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Costes por trimestre</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Costes/trimestre</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Costes por semana</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Costes/semana</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Costes por año</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Costes/año</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Costes repartidos por períodos, tipo de objeto y de trabajo</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>No se pudo conectar con el servidor web al buscar actualizaciones.&#13;
Desactive la búsqueda automática de actualizaciones en la configuración del sistema si esto ocurre en cada inicio del programa.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>No se pudo conectar con el servidor web...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Contar todos los duplicados</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Contar duplicados del ID único seleccionado</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Contado en este punto</translation>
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
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Crear una base de datos nueva</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Crear nueva dirección</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Crear nuevo contacto</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Crear nuevo objeto</translation>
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
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Creado: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Creación de salas a partir del DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Creando el registro del cliente a partir de los datos predeterminados...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Cursor en cruz</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Control de flujo de salida Cts</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Factor act.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>BD actual:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>BD actual: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Área actual</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Conjunto de modelo base actual:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Conexión actual con el digitalizador:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Ubicación actual:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objeto actual</translation>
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
        <source>Current status</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Información de la base de datos de usuarios actual:</translation>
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
        <source>Customer Correction Center</source>
        <translation>Centro de corrección de clientes</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Grupo de clientes</translation>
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
        <source>Customer Options</source>
        <translation>Opciones del cliente</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Parte del cliente</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Carpeta del cliente.&#13;
&#13;
[Clic izquierdo] Abrir la carpeta para ver los archivos que contiene.&#13;
[Clic derecho] Seleccionar la carpeta de los documentos del cliente.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Búsqueda de clientes</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Faltan conexiones necesarias al cliente</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>¡El archivo de información de la base de datos de clientes no existe!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de datos de clientes:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Grupo de clientes</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Número del cliente</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Parte del cliente</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Relacionado con el cliente</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Nombres de código ISO del cliente</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Nombres de contacto del cliente</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Costes relacionados con el cliente</translation>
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
        <translation>Carpeta de imágenes/fotos del cliente.&#13;
&#13;
[Clic izquierdo] Abrir la carpeta para ver los archivos que contiene.&#13;
[Clic derecho] Seleccionar la carpeta de las imágenes/fotos del cliente.</translation>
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
        <translation>No se pudo copiar un archivo, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Cortando... (pulse Esc para cancelar)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>Di&amp;bujo</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Neer&amp;landés</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>CONFIGURACIÓN PREDETERMINADA</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>ELIMINAR</translation>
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
        <source>Daily</source>
        <translation>Diaria</translation>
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
        <source>Darken selected levels while grid is on.</source>
        <translation>Oscurecer los niveles seleccionados mientras la cuadrícula esté activa.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Reparación de datos</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Conexión de datos</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Conexión de datos - seleccione una base de datos de clientes...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Conexión de datos - seleccione un servidor...</translation>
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
        <translation>Los datos de la carpeta:
&#13;#s#
&#13;
&#13;son de una versión anterior de Kalvora.
&#13;Los datos se actualizarán a la versión necesaria.
&#13;
&#13;Para evitar errores, asegúrese de tener una copia de seguridad de estos datos.
&#13;No continúe hasta estar seguro !!
&#13;
&#13;Kalvora también intentará crear una copia de seguridad,
&#13;La copia de seguridad se guardará en
&#13;#d#
&#13;
&#13;PERO NO LA USE COMO ÚNICA COPIA DE SEGURIDAD !!
&#13;Brinlow declina toda responsabilidad por la pérdida de datos
&#13;debida a la actualización. ¡Lo hace bajo su propia responsabilidad!
&#13;
&#13;POR ELLO, ASEGÚRESE DE TENER SU PROPIA COPIA DE SEGURIDAD ANTES DE CONTINUAR !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Los datos se calculan como datos basados en m².</translation>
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
        <translation>Los datos se mueven a otro cliente u otra relación.&#13;
¡¡¡Se perderá la relación con los datos de departamento y de plan de trabajo!!!&#13;
&#13;
LOS DATOS SE COPIAN: para no dañarlos, los copiamos en lugar de moverlos.&#13;
Elimine después los datos originales.&#13;
&#13;
¿Está seguro de que desea mover estos datos&#13;
y sus elementos asociados?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Fechas de la base de datos</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Información del objeto de la base de datos</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Opciones de la base de datos - contactos.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Opciones de la base de datos - niveles de mobiliario.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Opciones de la base de datos - códigos ISO.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Opciones de la base de datos - capas de símbolos.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Opciones de la base de datos.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Herramienta de reparación de base de datos</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Gestión de bases de datos</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Opciones de la base de datos</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>No se pueden eliminar bases de datos de otros servidores.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>ID de fecha  (ej. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Máscara de fecha</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Fecha: #1   Tiempo: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Día(s)</translation>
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
        <source>Days per. year</source>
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
        <translation>Decimales</translation>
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
        <source>Default &amp;Customer Options ...</source>
        <translation>Opciones predeterminadas de &amp;cliente ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Opciones predeterminadas de &amp;usuario ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lista de fuentes predeterminadas</translation>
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
        <source>Default object-/worktypes</source>
        <translation>Tipos de objeto/trabajo predeterminados</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Textos predeterminados de salas</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Valor seleccionado por defecto:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Asignación de trabajo predeterminada</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Predeterminado:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Valores predeterminados de esta página</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Valores predeterminados de todas las páginas</translation>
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
        <source>Delete (Del)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Eliminar TODOS los datos de dibujo de la(s) sala(s) seleccionada(s)</translation>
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
        <source>Delete Drawing</source>
        <translation>Eliminar dibujo</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Eliminar último punto</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Eliminar sección</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Eliminar línea de nota concreta de los seleccionados</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>¿Eliminar todos los objetos de los %1 niveles marcados? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Eliminar información de comentario</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Eliminar la conexión con la imagen.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Eliminar la dirección seleccionada</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Eliminar el contacto seleccionado</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Eliminar el objeto seleccionado</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Eliminar base(s) de datos</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Eliminar información de texto libre</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Eliminar conexiones no válidas</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Elimina el último punto</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Eliminar líneas de la(s) sala(s) seleccionada(s)</translation>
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
        <source>Delete specific free drawing text line from selected</source>
        <translation>Eliminar línea concreta de texto libre del dibujo de los seleccionados</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Eliminar el texto de la(s) sala(s) seleccionada(s)</translation>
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
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Elimina los datos de dibujo de los niveles seleccionados,&#13;
aunque no esté en la pestaña Dibujo.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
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
        <translation>Eliminar selección</translation>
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
        <translation>Departamento A, nombre</translation>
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
        <translation>Departamento B, nombre</translation>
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
        <translation>Departamento C, nombre</translation>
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
        <translation>Departamento D, nombre</translation>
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
        <translation>Departamento E, nombre</translation>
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
        <translation>Departamento F, nombre</translation>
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
        <translation>Departamento G, nombre</translation>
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
        <translation>Departamento H, nombre</translation>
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
        <translation>Departamento I, nombre</translation>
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
        <translation>Departamento J, nombre</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Selección de departamento</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Configuración de nombres de tipo de departamento</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Adición de departamento</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Vinculación al departamento</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Datos de departamento</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Factor de departamento</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Factores de departamento</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Porcentaje de departamento</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Costes relacionados con el departamento</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>La descripción es igual al código de programa</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descripciones............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Reg. detal.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detalles  [%1 marcados]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Opciones desarr.</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Desa&amp;rrollador</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Opciones para desarrolladores</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>¡¡Atención a la diferencia!!
El tipo de sala higiénica elegido difiere del ajuste del modelo base.

Haga doble clic para tomar los ajustes del modelo base.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>¡¡Atención a la diferencia!!
La frecuencia difiere del ajuste del perfil de servicio.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>¡¡Atención a la diferencia!!
El programa difiere del ajuste del perfil de servicio.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>¡¡Atención a la diferencia!!
El perfil de calidad difiere del ajuste del perfil de servicio.</translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer activo / ACTIVADO</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitalizador</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Configuración del digitalizador</translation>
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
        <translation>Configuración de digitalizador</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensiones (área, etc.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>¡La carpeta o la base de datos ya existe!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Desactivado, sin sincronización</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Desactiva el fundido en ordenadores "lentos".</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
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
        <source>Display the room texts (On/Off)</source>
        <translation>Mostrar los textos de sala (sí/no)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Formato de tiempo mostrado.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Formatos de tiempo/costes mostrados</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Clave de dist&amp;ribución ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>¡NO copiar a niveles bloqueados!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>¡NO recalcular los niveles bloqueados!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>¡NO recuperar en niveles bloqueados!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>No conectar automáticamente ningún método.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Realizar repaso estándar</translation>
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
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>¿Desea cargar los ajustes de las descripciones cortas y largas &#13;
de frecuencia desde sus ajustes estándar?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>¿Desea recalcular el área o áreas del objeto u objetos marcados?</translation>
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
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Descargar ...</translation>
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
        <source>Don't include methods</source>
        <translation>No incluir métodos</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>No recalcular</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>No ejecutar selección</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>No guardar la información de categoría.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>No guardar los cambios.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>No guardar el objeto</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>No guardar la información de tiempo suplementario.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>No mostrar ningún aviso</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>No usar ningún cálculo de repaso en el cliente</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminado...</translation>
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
        <translation>Se han encontrado duplicados en los datos de puntos de riesgo NIR de la inspección: se eliminarán antes de importar.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Descarga NO OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Descarga OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>¿Descargar?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Descargando archivo %1 de %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Descargando archivo: %1...</translation>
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
        <source>Drawing format</source>
        <translation>Formato de dibujo</translation>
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
        <source>Drawing related text</source>
        <translation>Texto relativo al dibujo</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Dibujo(s) presente(s)</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Dibujo/leyenda</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Dibujado</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exportar a E&amp;xcel ...</translation>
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
        <source>EXPAND ALL</source>
        <translation>EXPANDIR TODO</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>Eco&amp;nomía</translation>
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
        <source>Edit Grid</source>
        <translation>Editar cuadrícula</translation>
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
        <source>Edit Section</source>
        <translation>Editar sección</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Editar hoja</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Editar cuadrícula</translation>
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
        <translation>Editar hoja</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Cadena vacía</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Permitir cambiar el "Tipo de entrada"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Activar la compresión para archivos más pequeños (lleva tiempo)</translation>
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
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Cálculo final</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Cálculo final   (%1  %2)  [tipo de plan activo]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Factor de cálculo final</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Existe un factor de cálculo final en este tipo de plan,&#13;
pero está desactivado.&#13;
&#13;
Haga clic para volver a activar este factor.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Existe un factor de cálculo final en este tipo de plan.&#13;
Haga clic para desactivar este factor.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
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
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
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
        <source>Error accessing data set</source>
        <translation>Error al acceder al conjunto de datos</translation>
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
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>¡Error al cambiar el nombre alternativo de la base de datos de usuarios SQL!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Color de error, errores generales de entrada/salida</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Error al completar la tarea</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>¡Error al crear la carpeta!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Error al destruir todas las listas</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Error al buscar el esquema de niveles de muestra</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Error al importar.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>¡¡¡¡Error en la info del programa!!!!</translation>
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
        <source>Error in size selection</source>
        <translation>Error en la selección del tamaño</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Error en el zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Info del error...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Error al cargar los datos, con el mensaje:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>¡Error al cargar la lista!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Error al leer el dibujo con el mensaje:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Error al recalcular los niveles.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Error al recalcular los planes de trabajo.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Error al guardar tiempos</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>¡Error al traducir el código!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>¡Error al deshacer!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Error al actualizar los totales de área</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Error al actualizar el informe %1
&#13;Mensaje de error: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>¡Error al actualizar los informes del sistema!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>¡¡¡Error!!!</translation>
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
        <source>Even</source>
        <translation>Par</translation>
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
        <source>Every 14th day</source>
        <translation>Cada 14 días</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Cada 2 días</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Cada 2 períodos</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Cada 3 períodos</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Cada 4 períodos</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Exp</translation>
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
        <source>Expires at:</source>
        <translation>Caduca el:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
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
        <source>Export Database Options...</source>
        <translation>Exportar opciones de la base de datos...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Exportar opciones del sistema...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Exportar opciones de usuario...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Exportar opciones de la base de datos</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Exportar opciones del sistema</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Resultado de inspección exportado en CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Dibujos externos</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Dibujos externos ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormatos</translation>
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
        <source>FAILED !!!</source>
        <translation>¡¡¡ERROR!!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - equivalente a tiempo completo</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Equivalente a tiempo completo</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Factor para objetos de techo calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Factor para objetos de suelo calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Factor para objetos de inventario calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Factor para objetos exteriores calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Factor para tiempo suplementario calculado.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Factor para objetos de pared calculados.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Factor para objetos de ventana calculados.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Info de factores</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Información de factores</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factores</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>No se pudo eliminar la clave %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>No se pudo eliminar el valor '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>No se pudo guardar el archivo de registro</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>No se pudieron establecer los datos de '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>No se encontró el campo '%1'</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Versión del archivo: </translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Versión del archivo: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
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
        <source>Find &amp;All</source>
        <translation>B&amp;uscar todos</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar siguie&amp;nte</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Buscar 'usuarios inactivos'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Buscar cliente...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Buscar &amp;primero</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Buscar usuarios inactivos...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Buscar las salas asociadas a la sección marcada</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corregir problemas de "ID único" en el cliente</translation>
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
        <source>Flat Buttons</source>
        <translation>Botones planos</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Intercambiar los colores de fondo y de primer plano</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Sue</translation>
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
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Suelo y método de suelo</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Grupo de plantas</translation>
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
        <source>Floor Part</source>
        <translation>Parte de la planta</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Conjunto de suelo</translation>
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
        <source>Floor group</source>
        <translation>Grupo de suelos</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>ID del suelo</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Info de suelo</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>¿Pestaña de info de suelo visible?</translation>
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
        <source>Floor name</source>
        <translation>Nombre del suelo</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Número de planta</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Parte del suelo</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Tipo de suelo</translation>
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
        <source>Floor type name</source>
        <translation>Nombre del tipo de suelo</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Tipos de suelo</translation>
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
        <source>Floors</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>¡Relación del tipo de suelo con las salas!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Control de flujo</translation>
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
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Vínculo de carpeta</translation>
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
        <source>Folder name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ruta de la carpeta</translation>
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
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Fuentes.....</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>Para período(s)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Por ejemplo, si se elimina un dibujo y después se elimina la sala.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>Para período(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Para que el cambio surta efecto hay que reiniciar el programa</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forzar el cambio de "ID único" en los niveles seleccionados</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Info de factores</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Equipos</translation>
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
        <source>Frame...</source>
        <translation>Marco...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Tiempo libre</translation>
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
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Tabla de &amp;frecuencias</translation>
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
        <translation>Perfil frec.</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Factor frec./cód. prog.</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>ID de frecuencia %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Tabla de &amp;frecuencias ...</translation>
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
        <source>Frequency Symbols</source>
        <translation>Símbolos de frecuencia</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Símbolos de frecuencia.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Tabla de frecuencias</translation>
    </message>
    <message>
        <source>Frequency ceiling id</source>
        <translation>Frecuencia del techo, ID</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frecuencia del techo, nombre</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frecuencia del suelo, ID</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frecuencia del suelo, nombre</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frecuencia del inventario, ID</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frecuencia del inventario, nombre</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frecuencia del exterior, ID</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frecuencia del exterior, nombre</translation>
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
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Perfiles de frecuencia para objetos/métodos definidos localmente en el plan de trabajo</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frecuencia del tiempo suplementario, ID</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frecuencia del tiempo suplementario, nombre</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Textos de frecuencia</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frecuencia de las paredes, ID</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frecuencia de las paredes, nombre</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frecuencia de las ventanas, ID</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frecuencia de las ventanas, nombre</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Perfil de frecuencia</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Perfiles de frecuencia</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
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
        <source>From Workplan:</source>
        <translation>Del plan de trabajo:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Desde la posición actual</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>A partir de la frecuencia:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>De otro usuario</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Desde tipo de plan</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Desde arriba</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/hora</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Completo - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Acceso total - editable</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Totalmente amueblado</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Llamada a función</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Mobiliario</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Sin amueblar</translation>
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
        <source>Furnish levels</source>
        <translation>Niveles de mobiliario</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Futuro</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Tipo de invitado %1</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Opciones generales.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Obtener un perfil de digitalizador estándar</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Obtener textos predeterminados</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Obtener los textos definidos por defecto.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Primeros pasos (&amp;guía rápida) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Frecuencia global</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Cambio global</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Ir a una carpeta</translation>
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
        <translation>Propiedades de los gráficos</translation>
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
        <source>Grids</source>
        <translation>Cuadrículas</translation>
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
        <translation>Elemento de grupo</translation>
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
        <source>H:M:&amp;S</source>
        <translation>H:&amp;M:S</translation>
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
        <translation>Tiene una o más inspecciones activas vinculadas.&#13;
Si es una copia de la base de datos original, seleccione "No" para conservar los archivos de inspección...&#13;
&#13;
¿Eliminar los archivos de inspección activos?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Encabezado</translation>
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
        <source>Height based</source>
        <translation>Basado en altura</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Basado en altura c/tiempo</translation>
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
        <source>Hidden Inspection</source>
        <translation>Inspección oculta</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Ocultar niveles eliminados</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Tiempo de ocultación</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Ocultar info del subtipo al imprimir el plano</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Línea de sugerencias e información</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Página de i&amp;nicio ...</translation>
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
        <translation>Cuántos niveles deben estar visibles</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Hrs - horas</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Nivel higiénico</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Nivel higiénico</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Niveles higiénicos</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>TS hig.</translation>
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
        <source>Hygienic Roomtypes</source>
        <translation>Tipos de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Tipo de sala higiénica</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>ID del tipo de sala higiénica</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportar ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>Inactiva&amp;r / activar nivel</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Por seguridad, se lo pregunto de nuevo. Se perderán todos los datos, ¿seguro que desea eliminar?</translation>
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
        <source>ID:</source>
        <translation>ID:</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTARIO</translation>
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
        <translation>Definiciones ISO</translation>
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
        <translation>Código(s) ISO presente(s)</translation>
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
        <translation>Nombres de código ISO</translation>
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
        <translation>Identificación</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Si el efecto de fundido (fading) ralentiza Kalvora, desactívelo aquí.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>¡No todos ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Vínculo de carpeta de imágenes</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Imagen(es) presente(s)</translation>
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
        <translation>Importar detalles de objetos del modelo base</translation>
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
        <source>Import Database Options...</source>
        <translation>Importar opciones de la base de datos...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importar informes de Paradox</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importar datos de Paradox...</translation>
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
        <source>Import System Options...</source>
        <translation>Importar opciones del sistema...</translation>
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
        <source>Import User Options...</source>
        <translation>Importar opciones de usuario...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importar detalles de objetos del plan de trabajo</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importar opciones de la base de datos</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>¿Importar datos del sistema?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importar opciones del sistema</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importar hoja del sistema...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importando filas de %1</translation>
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
        <translation>Delante</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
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
        <source>Inactive level</source>
        <translation>Nivel inactivo</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Incluir métodos 'estándar'</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Incluir todos los métodos</translation>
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
        <source>Include methods (on create)</source>
        <translation>Incluir métodos (al crear)</translation>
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
        <translation>Incluir solo grupos de salas, salas y partes de salas en el resultado.</translation>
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
        <translation>Incluir plan de trabajo</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>¡Error de incoherencia !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>La contraseña y la confirmación no coinciden.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Encabezado de objeto incorrecto.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Aumentar/disminuir en 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Aumentar/disminuir en 10</translation>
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
        <translation>Conversión de listas de información</translation>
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
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Inic.</translation>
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
        <source>Initials</source>
        <translation>Iniciales</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Iniciales:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Introduzca el 'Código del día' del usuario %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Introduzca el 'Código del día':</translation>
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
        <source>Input a destination</source>
        <translation>Indique un destino</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Introducir una ruta directa a una base de datos</translation>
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
        <source>Input path</source>
        <translation>Introducir ruta</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Introduzca el nombre alternativo de la base de datos de usuarios SQL:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Tipo de entrada</translation>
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
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Introduzca el nombre del servidor donde se encuentra Microsoft SQL Server.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Insertando</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Reglas de inserción</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Insertando... (pulse Esc para cancelar)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.limp.</translation>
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
        <source>Inspection Results</source>
        <translation>Resultados de inspección</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Resultados de inspección, aceptada/rechazada</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspección de limpieza</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Selección de inspección</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspección (limpieza)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Archivo de inspección subido correctamente</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspecciones</translation>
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
        <source>Inspectors</source>
        <translation>Inspectores</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Lista de instrucciones</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instrucciones presentes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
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
        <translation>Argumento no válido para codificación de fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para codificación de tiempo</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Conversión de tipo de clase no válida</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Conexión no válida</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Tipo de datos no válido para '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Nombre no válido para una base de datos, pruebe con otro nombre.</translation>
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
        <source>Inventory id</source>
        <translation>ID del inventario</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Método de inventario</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Nombre del inventario</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objetos de inventario, métodos, modelos de frecuencia y frecuencias.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invertir selección (s&amp;olo salas)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Búsqueda inversa (lo contrario de los criterios de búsqueda)</translation>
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
        <source>Invoice Adress</source>
        <translation>Dirección de facturación</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/hora</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Emitido el:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>No es posible asignar inactividad mediante el tipo de cuadrícula seleccionado.&#13;
Seleccione el estado de actividad como tipo de cuadrícula para esta asignación.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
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
        <translation>Kalvora - inicio de sesión en SQL Server</translation>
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
        <translation>Configuración de la planificación por clave</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Info clave</translation>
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
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>INICIO DE SESIÓN !!!</translation>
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
        <translation>Cristales grandes</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Cristales grandes</translation>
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
        <source>Last changed: %1</source>
        <translation>Última modificación: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Último inicio conocido</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Última búsqueda:	Hace %1 días</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Última búsqueda:	Hoy</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Última búsqueda:	Ayer</translation>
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
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>¡Error de longitud !</translation>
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
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Propiedades de los &amp;gráficos de nivel</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Opciones de nivel y pestañas.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Datos de nivel:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Gráficos de nivel</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Herramientas de gráficos de nivel</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Instrucciones del nivel...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Mantenimiento de niveles</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nombres de los niveles</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Tipo de nivel</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Opciones de nivel y pestañas</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Datos de nivel</translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Factor de nivel</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>El tamaño de una parte de los gráficos de nivel debe estar entre 1 y 50.000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Información del nivel</translation>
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
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Tipo de nivel:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Niveles recalculados.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Ligero - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Inventario ligero, suelo ligero</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Inventario ligero, sin suelo</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Inventario ligero, suelo a fondo</translation>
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
        <translation>Referencias de enlace</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Cargar desde archivo...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Cargar opciones de otro usuario...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Cargar opciones de usuario</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Cargar un perfil de búsqueda rápida guardado anteriormente.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Cargar un perfil de vista guardado anteriormente.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Cargar lista de búsqueda</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Cargando datos globales...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Cargando personal...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Cargando datos de salas relacionados...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Cargando conjuntos...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Cargando textos de sala predeterminados</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Carga terminada...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Cargando los textos de frecuencia del usuario...</translation>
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
        <source>Local Defined</source>
        <translation>Definida localmente</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Frecuencia local</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Ubicaciones (clientes)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Bloquear / desbloquear el cambio de tipo de autenticación</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Bloquear todos los costes en el valor actual (no actualizar automáticamente)</translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Iniciar sesión en ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Inicio de sesión:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>ID largo</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Buscar actualizaciones cada</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Buscar actualizaciones sin preguntar antes.</translation>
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
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Datos principales</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Datos principales  [%1 marcados]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Uso principal</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Mantenimiento de la configuración de ejecución</translation>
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
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Hacer transparentes las salas (sí/no)&#13;
Esta función es especialmente útil al trabajar con gráficos de nivel.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Copiando los archivos de #s# a #d# y actualizando la base de datos seleccionada...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Seleccionar base de datos de clientes manualmente...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Editar manualmente el nombre del archivo antes de generar el PDF</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Datos de tiempo introducidos manualmente para uno o más niveles de mobiliario.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Seleccionar manualmente una base de datos de usuarios</translation>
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
        <source>Match Case</source>
        <translation>Coincidir mayúsculas</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Medir longitud (regla)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Unidad de medida:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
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
        <translation>Método y ubicación de los datos de sincronización</translation>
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
        <source>Minutes</source>
        <translation>Minutos</translation>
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
        <source>Missing Customer</source>
        <translation>Cliente ausente</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Falta el diseño o el dibujo del informe</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Archivo ausente</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modificar - El archivo se puede modificar en software que escriba PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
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
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Hay más de una sala seleccionada como destino del modelo base arrastrado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Hay más de una sala seleccionada como destino del departamento arrastrado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Hay más de una sala seleccionada como destino del perfil de calidad arrastrado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Hay más de una sala seleccionada como destino del perfil de servicio arrastrado.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Hay más de una sala seleccionada como destino del plan de trabajo arrastrado.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Ratón encima</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Mover gráficos D&amp;XF</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Enviar atrá&amp;s</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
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
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Mover delante del dibujo</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Colocar los gráficos seleccionados detrás de los demás</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Colocar los gráficos seleccionados delante de los demás</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Mover (copiar) sala(s), etc.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Mover objeto(s)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>No a to&amp;do</translation>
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
        <translation>Perfil de higiene NIR (uno o varios)</translation>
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
        <source>NIR Primary Profile</source>
        <translation>Perfil NIR primario</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>Perfil NIR</translation>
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
        <source>NIR Profiles</source>
        <translation>Perfiles NIR</translation>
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
        <source>NIR Secondary Profile</source>
        <translation>Perfil NIR secundario</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>Perfil NIR terciario</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>Perfil de higiene NIR</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>NO %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>NO %1 - %2</translation>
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
        <translation>Nombre en el informe</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Nombre/corto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estrecho</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Nombre</translation>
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
        <translation>Nuevos datos importados</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nueva base de datos</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nueva fuente</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Nuevo perfil de períodos</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nueva sección</translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Nuevo subordinado</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Nueva base de datos de usuarios</translation>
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
        <source>New start</source>
        <translation>Nuevo inicio</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Información del nuevo usuario</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Grupo siguiente</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Nivel siguiente    [MAYÚS+] Elemento del nivel siguiente seleccionado antes  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Próxima búsqueda:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Próxima búsqueda:	En el próximo inicio</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Próxima búsqueda:	Nunca</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Próxima búsqueda:	Mañana</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Elemento visible siguiente</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Sin alineación</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Ningún código ISO</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Ninguna imagen</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Sin acceso a %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Sin acceso</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Sin fundido</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Sin fundido en el programa</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Sin conexión...</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ningún dibujo</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Sin impacto</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Sin inspección</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Sin inventario, suelo ligero</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Sin inventario, sin suelo</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Sin inventario, suelo a fondo</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>No se encontraron usuarios inactivos</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>¡No hay ninguna actualización nueva del programa!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Sin tipo de plan</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Sin recálculo</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>No se pudieron crear salas: seleccione en el árbol el nivel bajo el que van las salas.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Ningún archivo de configuración de usuario válido.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Sin trabajo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>N.º de decimales</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>N.º de líneas invisibles</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>N.º de ventanas</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Info de texto no específica</translation>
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
        <source>Norm time</source>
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
        <translation>Suelo normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Amueblado normal</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventario normal</translation>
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
        <source>Normal size windowspanes</source>
        <translation>Cristales normales</translation>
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
        <source>Not Available</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>No inspeccionada</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>No iniciada</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>No iniciada, cancelada</translation>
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
        <translation>No contado en este punto</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>¡No es la fuente predeterminada!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Sin dibujar</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>¡No implementado!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Sin redondear</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>No mostrado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Opciones de notas &amp; registro.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Opciones de notas &amp; registro</translation>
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
        <translation>¿Pestaña de notas visible?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Estado actual de Bloq Num y Bloq Mayús</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Bloq Num: ACTIVADO</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Mayús: DESACTIVADO</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Mayús: ACTIVADO</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Mayús: XXX</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>¡Correcto !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVADO</translation>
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
        <translation>Detalles del objeto</translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Detalles del objeto...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Conjuntos de objetos</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>¡No se pudo insertar el objeto aquí!</translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Detalles de objetos</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Selección de objeto</translation>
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
        <translation>Tipo de objeto/trabajo</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Tipo de objeto/trabajo:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Representación de datos basada en objetos.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>ID del tipo de objeto entre objetos y conjuntos de objetos.</translation>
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
        <translation>Impar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Vale</translation>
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
        <source>On creating customer, suggest setting data relations</source>
        <translation>Al crear un cliente, sugerir las relaciones de datos</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Uno a uno (no al mismo tiempo)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Se han añadido factores de corrección del cálculo final a uno o más tipos de plan.&#13;
Por ello, este cálculo no dará datos útiles de tiempo y coste.&#13;
Aun así puede iniciar el recálculo pulsando de nuevo el botón [START],&#13;
pero tenga en cuenta la variación del resultado.&#13;
&#13;
Pulse de nuevo el botón [START] para iniciar el recálculo.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>Uno o más códigos de programa son incorrectos.&#13;
Corríjalos antes de poder guardar los datos.&#13;
&#13;
Esto puede deberse a una conexión de período cambiada anteriormente&#13;
en los clientes.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Solo con tiempo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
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
        <source>Open selected database</source>
        <translation>Abrir la base de datos seleccionada</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Abriendo base de datos</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Abre la ventana de vista previa</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>La operación 'Buscar usuarios inactivos' se ha interrumpido.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Error en la operación</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Operación no permitida en una lista ordenada</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Las operaciones con frecuencias diarias se ejecutan en estos períodos</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Opc&amp;iones ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Días lab. / festivos / total semanas</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinarios</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID de la organización:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Orig.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Originalmente basado en el tiempo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Otros métodos</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Otras opciones.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Otros parámetros</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Otra escala</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Otro trab.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Otro trab.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Otro trab.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Otro color....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Otros factores de vinculación</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Ajustes de otros clientes</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Otra información de rutas:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Otras funciones</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Otras limitaciones</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Otros mét.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Otros programas:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Otro trabajo, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Otro trabajo, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Otro trabajo, t.3</translation>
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
        <translation>Trabajo exterior</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Tipos de elementos exteriores &amp; métodos</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>ID del exterior</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Método exterior</translation>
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
        <translation>Fuera (no entre)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Más de %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Por encima de:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Propio [%1]</translation>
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
        <source>P&amp;atterns</source>
        <translation>Pat&amp;rones</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / nombre de carpeta</translation>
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
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMIR PANTALLA: %1</translation>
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
        <translation>Compactar tablas de la base de datos y eliminar índices antiguos</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Compactar la base de datos marcada</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Compactando tablas y actualizando índices</translation>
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
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parámetro %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parámetro 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parámetro 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Textos de parámetros y valores estándar</translation>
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
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Asignado parcialmente a planes de trabajo.</translation>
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
        <source>Password Error !</source>
        <translation>¡Error de contraseña !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>La contraseña debe tener al menos %1 caracteres.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <source>Pause Sync</source>
        <translation>Pausar sincronización</translation>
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
        <source>Period 1 + trim</source>
        <translation>Período 1 + repaso</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programas del período 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Período 1 repaso</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Período 1, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Período 1, programa alternativo, nombre</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Período 1, coste medio diario, base</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Período 1, coste medio diario, total</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Período 1, coste medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Período 1, tiempo medio diario, base</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Período 1, tiempo medio diario, total</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Período 1, tiempo medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Período 1, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Período 1, método normal 1, nombre</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Período 1, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Período 1, método normal 2, nombre</translation>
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
        <translation>Período 1, programa, nombre</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Período 1, método a fondo 1, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Período 1, método a fondo 1, nombre</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Período 1, método a fondo 2, ID</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Período 1, método a fondo 2, nombre</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Período 1 repaso</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Período 1, método de repaso 1, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Período 1, método de repaso 1, nombre</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Período 1, método de repaso 2, ID</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Período 1, método de repaso 2, nombre</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Período 1, repaso</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Período 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Período 2 + repaso</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programas del período 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Período 2 repaso</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Período 2, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Período 2, programa alternativo, nombre</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Período 2, coste medio diario, base</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Período 2, coste medio diario, total</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Período 2, coste medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Período 2, tiempo medio diario, base</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Período 2, tiempo medio diario, total</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Período 2, tiempo medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Período 2, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Período 2, método normal 1, nombre</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Período 2, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Período 2, método normal 2, nombre</translation>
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
        <translation>Período 2, programa, nombre</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Período 2, método a fondo 1, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Período 2, método a fondo 1, nombre</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Período 2, método a fondo 2, ID</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Período 2, método a fondo 2, nombre</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Período 2 repaso</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Período 2, método de repaso 1, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Período 2, método de repaso 1, nombre</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Período 2, método de repaso 2, ID</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Período 2, método de repaso 2, nombre</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Período 2, repaso</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Período 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Período 3 + repaso</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programas del período 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Período 3 repaso</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Período 3, programa alternativo, ID</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Período 3, programa alternativo, nombre</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Período 3, coste medio diario, base</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Período 3, coste medio diario, total</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Período 3, coste medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Período 3, tiempo medio diario, base</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Período 3, tiempo medio diario, total</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Período 3, tiempo medio diario, repaso</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Período 3, método normal 1, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Período 3, método normal 1, nombre</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Período 3, método normal 2, ID</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Período 3, método normal 2, nombre</translation>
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
        <translation>Período 3, programa, nombre</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Período 3, método a fondo 1, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Período 3, método a fondo 1, nombre</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Período 3, método a fondo 2, ID</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Período 3, método a fondo 2, nombre</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Período 3 repaso</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Período 3, método de repaso 1, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Período 3, método de repaso 1, nombre</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Período 3, método de repaso 2, ID</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Período 3, método de repaso 2, nombre</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Período 3, repaso</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Período de validez</translation>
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
        <translation>Factores vinculados al período</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Definición de períodos</translation>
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
        <source>Period profiles</source>
        <translation>Perfiles de períodos</translation>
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
        <translation>Trabajo periódico 1</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periódico 1, coste medio diario</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periódico 1, tiempo medio diario</translation>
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
        <translation>Periódico 1, método 1, nombre</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periódico 1, método 2, ID</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periódico 1, método 2, nombre</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periódico 1, 2 &amp;&amp; limpieza general</translation>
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
        <translation>Trabajo periódico 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periódico 2, coste medio diario</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periódico 2, tiempo medio diario</translation>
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
        <translation>Periódico 2, método 1, nombre</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periódico 2, método 2, ID</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periódico 2, método 2, nombre</translation>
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
        <translation>Periódico/limpieza general</translation>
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
        <translation>Tipo de período</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>% supl. pers.</translation>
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
        <translation>Personas (p. ej. alumnos, puestos de trabajo)</translation>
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
        <translation>Códigos pgm.</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memoria física disponible para Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Memoria física:</translation>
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
        <translation>Colores de los pictogramas</translation>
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
        <source>Pl.</source>
        <translation>Pl.</translation>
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
        <source>Plan type names</source>
        <translation>Nombres por tipo de plan</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Tipos de plan</translation>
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
        <source>Planning Symbols</source>
        <translation>Símbolos de planificación</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Símbolos de planificación.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Tipo de plan</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Tipo de plan %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Asignación de tipo de plan</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Tipo de plan:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Tipos de plan: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Info de la plataforma:</translation>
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
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Tenga en cuenta que estos ajustes vuelven a su&#13;
estado original al reiniciar el programa.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Tenga en cuenta que ha seleccionado clientes que usan conjuntos base distintos y, como la mayoría de los elementos de búsqueda (modelos base, perfiles de servicio, etc.) usan el ID como criterio, pueden entrar en conflicto entre sí.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Introduzca el ID y la contraseña.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Introduzca el tamaño "real" de una parte de los gráficos del nivel&#13;
y señálela después en la pantalla (izquierda/derecha o arriba/abajo)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Introduzca la parte del texto libre que desea ELIMINAR de todos los niveles seleccionados:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Introduzca el texto libre que desea añadir a todos los niveles seleccionados:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Introduzca la parte de la nota que desea ELIMINAR de todos los niveles seleccionados:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Introduzca la nota que desea añadir a todos los niveles seleccionados:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Introduzca la ruta directa a una base de datos:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Tenga en cuenta que uno o más de los clientes seleccionados tienen uno o más factores de cálculo final activos.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Tenga en cuenta que el cliente seleccionado tiene uno o más factores de cálculo final activos.   Haga clic aquí para abrir el "Cálculo final".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Tenga en cuenta que estos cambios son globales y afectan a otros planes de trabajo, salas, modelos base y a los datos que los usan...</translation>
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
        <translation>Reduzca la cantidad para poder seleccionar información adicional.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Seleccione una ruta de base de datos válida.</translation>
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
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Espere mientras se cargan
y despliegan los datos.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Espere... contando...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Señale una fila con el ratón y pulse el botón del cursor que debe ejecutarla.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Editor de directivas</translation>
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
        <source>Post Adress</source>
        <translation>Dirección postal</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>Secciones de &amp;impresión</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Preparar para importación de actualización (estado de trabajo: "Desconocido")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Preparando datos...    Espere, por favor....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Existe</translation>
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
        <source>Preview Basis set</source>
        <translation>Vista previa del conjunto base</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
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
        <translation>Nivel anterior</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Elemento visible anterior</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Imprimir varios &amp;seleccionados a PDF ...</translation>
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
        <translation>Imprimir sección (a PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimir los elementos de lista seleccionados en archivos PDF individuales</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Imprimible - Es posible imprimir el archivo PDF.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Impresa antes de la inspección</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Resultado de inspección impreso</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Impreso con Kalvora, ver. # de Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuración de impresora</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Imprime los dibujos</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Código prioritario, período actual</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Código prioritario, período 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Código prioritario, período 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Código prioritario, período 3</translation>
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
        <source>Problemdomain Translate File</source>
        <translation>Archivo de traducción del dominio</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemas con la ruta de base de datos seleccionada.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.prom.</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Versión del producto: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Versión del producto: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Product.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Área de producción</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Producción, #/hora</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Producción, #/hora (media diaria)</translation>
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
        <source>Production, m²/hour</source>
        <translation>Producción, m²/hora</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Producción, m²/hora (media diaria)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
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
        <source>Program code, period %1</source>
        <translation>Código de programa, período %1</translation>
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
        <source>Program location:</source>
        <translation>Ubicación del programa:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Texto del programa, período %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Tipo de programa</translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Hay una actualización del programa disponible.&#13;
&#13;
¿Actualizar ahora?</translation>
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
        <translation>Archivos del programa:</translation>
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
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Dise&amp;ño de propiedades ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Disposición de propiedades</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>La disposición de propiedades es demasiado grande</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Lista de propiedades</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Cal.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Insp.cal.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Perfil cal.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Inspección de calidad:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Nivel de calidad</translation>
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
        <source>Quality inspec.</source>
        <translation>Insp. calidad</translation>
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
        <source>Quality profile connection</source>
        <translation>Conexión de perfil de calidad</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>ID del perfil de calidad</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Nombre del perfil de calidad</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Perfiles de calidad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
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
        <translation>INVERTIR - la aceptación está fuera del rango seleccionado</translation>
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
        <translation>Rango</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Leer a archivo</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Lea sobre las nuevas funciones en la página de Brinlow.&#13;
Esta información se actualiza con frecuencia.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Leyendo ... %1</translation>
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
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>ID de registro :%1&#13;
&#13;
ID de usuario :%2&#13;
Nivel       :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Recalcul&amp;ar modelos base ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Recalcular/calibrar varias veces para un cálculo preciso, manteniendo los valores actuales en los niveles bloqueados.</translation>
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
        <translation>Recalcular &amp;nivel actual ...</translation>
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
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalcular el área a partir de los datos de dibujo de la(s) sala(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Recalcular cliente %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Recalcular cliente %1/%2 - OMITIDO (ningún tipo de plan seleccionado)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalcular desde CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalcular el nivel al asignar/quitar</translation>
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
        <source>Recalculating 	%1: %2</source>
        <translation>Recalculando 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Recalculando %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Funcionalidad de recálculo</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Ciclo de recálculo terminado (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Progreso del recálculo</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Recuperar información del modelo base</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Recuperar métodos de suelo</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Recuperar información del perfil de servicio</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Recuperar predeterminado</translation>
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
        <source>Recent/Present</source>
        <translation>Recientes/actuales</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Bases de datos de clientes seleccionadas recientemente</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reducida</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Intervalo de actualización (0: la info NO se envía a otros usuarios)</translation>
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
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barra de actualización/acciones. Actívela/desactívela haciendo clic en ella o cambie la configuración en las opciones de usuario.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Relativo a</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Número de región</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Reintroducir el tiempo calculado originalmente en el cálculo final para un nuevo recálculo.</translation>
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
        <source>Rejected</source>
        <translation>Rechazada</translation>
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
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Recargar datos</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Volver a cargar los valores predeterminados de esta hoja de opciones.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Volver a cargar los costes salariales en los valores de coste desbloqueados.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Permanecer en modo de creación hasta Esc/cancelar...</translation>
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
        <source>Remember Password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Invitado remoto</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Invitado remoto ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Asistencia remota</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Quitar objetos duplicados de los modelos base seleccionados</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Eliminar duplicados de ID único</translation>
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
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Quitar la cuadrícula del tipo seleccionado de las salas en que se hace clic con el pincel.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Quitar la marca de campo de resultado</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Quitar la selección de planes de trabajo específicos.</translation>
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
        <source>Renumber indexes on selected levels</source>
        <translation>Renumerar índices en los niveles seleccionados</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Reabierta para entrada</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparar base de datos de clientes (actual)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparar base de datos</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparar base de datos de usuarios (actual)</translation>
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
        <source>Repair customer-database?</source>
        <translation>¿Reparar la base de datos de clientes?</translation>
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
        <source>Repair user-database?</source>
        <translation>¿Reparar la base de datos de usuarios?</translation>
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
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Reemplazar relaciones de tipo de objeto</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Reemplazar todos los elementos</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Reemplazar el elemento</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Dibujos de informe</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Diseños de informe:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Diseños de informes</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repres.</translation>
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
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Restablecer la posición de la ventana principal de "Kalvora"</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Restablecer estado del icono</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Restablecer tiempo</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Restablecer el tiempo del cliente seleccionado</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Restablecer el tiempo del nivel seleccionado</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Restablecer todas las opciones a los valores predeterminados</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Restablecer todas las opciones...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Restablecer los colores del DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Restablecer contraseña del usuario %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Restablecer el ancla de texto de la(s) sala(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>¿Restablecer las cifras de tiempo y coste de "%1" y de todos los niveles inferiores? No se recalcula nada.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>¿Restablecer las cifras de tiempo y coste de "%1"? No se recalcula nada.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Restablecimiento</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Restablecer una contraseña requiere el código del día de Brinlow.&#13;
¿Desea continuar?&#13;
&#13;
Número de soporte: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Restablecimiento de contraseña</translation>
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
        <source>Resume Sync</source>
        <translation>Reanudar sincronización</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisado</translation>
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
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Alinear a la derecha</translation>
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
        <source>Room Categories (Basis Models)</source>
        <translation>Categorías de sala (modelos base)</translation>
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
        <source>Room Grouping/Sorting</source>
        <translation>Agrupación/ordenación de salas</translation>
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
        <translation>Info de la sala</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Ventana de info de la sala</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Parte de la sala</translation>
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
        <translation>Número de salas c/tiempo</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Textos del dibujo de la sala</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Grupo de salas</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Factor del grupo de salas</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Grupos de salas</translation>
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
        <source>Room number</source>
        <translation>Número de sala</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Parte de la sala</translation>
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
        <translation>Salas seleccionadas para inspección / inspeccionadas</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Salas intocables</translation>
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
        <translation>Salas+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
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
        <source>Rotated (not advisable)</source>
        <translation>Girado (no recomendable)</translation>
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
        <source>Round no. and name for period %1 (%2)</source>
        <translation>N.º y nombre de ronda para el período %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>N.º y nombre de ronda para el período %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>N.º y nombre de ronda para el período %1 (DESCONOCIDO)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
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
        <translation>Control de flujo de entrada Rts</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Ejecutar reparación</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Ejecutar selección</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Configuración de ejecución</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Configuración de ejecución.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Seleccionar "&amp;todo"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>S&amp;eleccionar todo</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Seleccionar &amp;período</translation>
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
        <translation>S/C</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>BUSCAR EN TODO</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>Intercambio de base de datos SQL (*.sde);;Todos los archivos(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Autenticación de SQL Server</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Opciones de la versión SQL</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>¡ALTO !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TIEMPO SUPLEMENTARIO</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salarios ...</translation>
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
        <translation>Toma de muestras</translation>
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
        <translation>Guardar datos de la dirección</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Guardar datos del contacto</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Guardar errores en archivo</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Guardar datos del objeto</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Guardar en ref. rápida</translation>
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
        <source>Save as system Sheet...</source>
        <translation>Guardar como hoja del sistema...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Guardar la información de categoría.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Guardar objeto</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Guardar lista de búsqueda</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Guardar el perfil de búsqueda,
en disco o
en los botones de perfiles de búsqueda rápida.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Guardar la información de tiempo suplementario.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Guardar en disco...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Guardar en ref. rápida %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Guardar en ref. de vista %1</translation>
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
        <translation>Escalar con regla (partes de dibujo seleccionadas)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Escalar dibujo</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Escalar gráficos de nivel</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Escalar partes de dibujo marcadas</translation>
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
        <source>Scale level graphics</source>
        <translation>Escala los gráficos de nivel</translation>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Archivos de búsqueda (*.seh);;Todos los archivos (*.*)</translation>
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
        <source>Search from</source>
        <translation>Buscar desde</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Información de búsqueda</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Lista de búsqueda</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>El perfil de búsqueda está anidado demasiado</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>El perfil de búsqueda es demasiado grande</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>El valor de búsqueda no es un número</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Buscando usuarios inactivos.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>¿Pestaña de info secundaria visible?</translation>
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
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Seleccionar &amp;ninguno</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Seleccionar &amp;ninguno</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Seleccionar todas las salas &amp;visibles</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Seleccionar asistente(s)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Seleccionar modelo base</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Seleccionar base de datos</translation>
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
        <translation>Seleccionar individualmente</translation>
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
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Seleccionar plantas de edificio subordinadas a partir de la selección actual</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Seleccionar edificios subordinados a partir de la selección actual</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Seleccionar clientes subordinados a partir de la selección actual</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Seleccionar salas subordinadas a partir de la selección actual</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Seleccionar solo salas ACTIVAS (reducir la selección actual)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Seleccionar solo salas INACTIVAS (reducir la selección actual)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Seleccionar solo salas (reducir la selección actual)</translation>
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
        <source>Select Workplan(s)</source>
        <translation>Seleccionar plan(es) de trabajo</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Seleccione una base de datos de Paradox</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Seleccione una carpeta de destino</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Seleccione una carpeta para los documentos de los clientes</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Seleccione una carpeta para las imágenes/fotos de los clientes</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Seleccione un formato de nombre de archivo</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Seleccionar una imagen.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Seleccionar el período actual</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Error al seleccionar todo: %1</translation>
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
        <translation>Seleccione un tipo de objeto:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Seleccionar como digitalizador predeterminado/usado</translation>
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
        <source>Select database connection</source>
        <translation>Seleccionar la conexión a la base de datos</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Seleccionar información:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Seleccionar opciones</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Seleccionar búsqueda</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Seleccionar subtipo del tipo de cuadrícula</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Seleccione la(s) marca(s) necesaria(s) para la aceptación:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Seleccione la ruta de los archivos del sistema de Kalvora.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Seleccione la ruta de los archivos de usuario de Kalvora.</translation>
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
        <source>Select workplans</source>
        <translation>Seleccionar planes de trabajo</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Base de datos seleccionada:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Tipo de trabajo y ronda de limpieza seleccionados</translation>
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
        <translation>Sala(s) seleccionada(s) (en el dibujo)</translation>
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
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Puntos de selección</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Enviada al servidor de dispositivos</translation>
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
        <source>Seperate Tri&amp;m Time</source>
        <translation>Tiempo de repaso sep&amp;arado</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Perfil serv.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Nombre del servidor:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Info de servicio</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Perfil de servicio</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Vinculación al perfil de servicio</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Selección de perfil de servicio</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Perfil de servicio (uno o varios)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Perfiles de servicio</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>ID del servicio</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Nivel de servicio</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Nombre del servicio</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Perfil de servicio</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Nombre del perfil de servicio</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>ID del perfil de servicio</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>¿Pestaña de perfil de servicio visible?</translation>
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
        <source>Set All Factors To</source>
        <translation>Fijar todos los factores en</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Establecer nombre alternativo de la base de datos de usuarios SQL</translation>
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
        <source>Set Factor To</source>
        <translation>Fijar factor en</translation>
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
        <source>Set all freqs to avg. daily operations</source>
        <translation>Establecer todas las frecuencias en operaciones diarias medias</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Establecer datos en el nivel al seleccionar un modelo base.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Establecer datos en el nivel al seleccionar un perfil de servicio.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Establecer valores predeterminados</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Establecer botones del digitalizador</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Establecer tipo de suelo y métodos (en niveles nuevos)</translation>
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
        <source>Set this time to all other days</source>
        <translation>Aplicar este tiempo a todos los demás días</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Establecer/cambiar perfiles de higiene NIR.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Establecer/cambiar perfiles de frecuencia.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Establecer/cambiar nivel de mobiliario</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Establecer/cambiar tipo de sala higiénica.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Establecer/cambiar nombre.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Establecer/cambiar valores de parámetros.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Establecer/cambiar códigos de programa.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Establecer/cambiar perfil de calidad.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Establecer/cambiar id del perfil de servicio.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Establecer/cambiar nombre corto.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Establecer/cambiar valores de parámetros de ventana.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Configuración, relacionada con el usuario</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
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
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Mostrar &amp;texto en los botones</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Descripción breve</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nombre corto</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>ID corto</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nombre corto</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Nota breve</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Nombre corto/de columna</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>¿Deben los niveles con estado de trabajo "Nuevo" conservar este estado?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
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
        <translation>Mostrar ID</translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Mostrar iconos de información</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Mostrar iconos de nivel</translation>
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
        <source>Show Related Images</source>
        <translation>Mostrar imágenes relacionadas</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Mostrar texto como</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Mostrar tiempo/c&amp;ostes como</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Mostrar tiempo/costes como</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Mostrar iconos de estado de trabajo</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Mostrar un 'carácter nulo' si el valor es cero.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Mostrar un símbolo de aviso en el icono de opciones del cliente</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Mostrar todas las cuadrículas</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Mostrar todas las tareas</translation>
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
        <source>Show connected work-/objecttypes</source>
        <translation>Mostrar tipos de trabajo/objeto vinculados</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Mostrar tiempo fijo/pagado</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Mostrar tiempo libre/disponible</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Mostrar guías</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Mostrar sugerencias en la vista de lista.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Mostrar horas aunque el valor sea cero.</translation>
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
        <source>Show latest revision history ...</source>
        <translation>Mostrar el historial de versiones más reciente ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Modo de presentación</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Mostrar cuadrículas no pintadas</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Mostrar solo las tareas usadas</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Mostrar cuadrículas pintadas</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Mostrar aviso emergente</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Mostrar historial de versiones</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Mostrar carpeta de sincronización</translation>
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
        <translation>Mostrar ID de la ronda de repaso</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Mostrar texto de repaso  (de los ajustes del cliente)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Mostrar usados / todos</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Mostrar tiempo usado/planificado</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Mostrar aviso haciendo parpadear el icono de opciones del cliente</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Mostrar ejes x e y</translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Mostrar...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>&amp;Rondas de repaso mostradas</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Se muestran como área y tiempo diarios medios.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Mostrado como texto</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Se muestran como área y tiempo diarios totales.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Datos mostrados:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Tareas mostradas</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Período de tiempo mostrado</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Ronda de repaso mostrada</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Ronda de repaso mostrada&#13;
(use [Mayús]+botón para seleccionar varias)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Cerrando...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Cursor de mira</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Datos de cálculo simples, minutos</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Datos simples basados en tiempo</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Representación de datos simple.</translation>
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
        <source>Size %1 pt</source>
        <translation>Tamaño %1 pt</translation>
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
        <source>Slet Alle Objekter</source>
        <translation>Eliminar todos los objetos</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Cristales pequeños</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Cristales pequeños</translation>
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
        <source>Snap to guidelines</source>
        <translation>Ajustar a las guías</translation>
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
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>¡Faltan algunas conexiones entre el cliente y los indicadores!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Faltan algunos ajustes necesarios para calcular el cliente.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Ordenar por &amp;índice</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Ordenar por &amp;nombre</translation>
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
        <translation>Parte de la sala</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>&amp;Español</translation>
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
        <translation>Plan de muestreo especial (conjunto)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>¿Opciones especiales?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Rondas de repaso especiales</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Específico para %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Reparto</translation>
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
        <source>Spring Cleaning Work</source>
        <translation>Trabajo de limpieza general</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Limpieza general, método %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Limpieza general m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Limpieza general, coste medio diario</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Limpieza general, tiempo medio diario</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Limpieza general, método 1, ID</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Limpieza general, método 1, nombre</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Limpieza general, método 2, ID</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Limpieza general, método 2, nombre</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Cursor cuadrado</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Estándar - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Método estándar</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Información estándar</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Redondeo estándar</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Redondeo estándar (mín. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Configuración estándar</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Trabajo estándar en rondas de repaso</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Valores estándar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Hora de inicio: %1&#13;Hora de fin: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tiempo de inicio</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Iniciar el cálculo</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Iniciar el recálculo</translation>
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
        <source>Starting levels recalc.</source>
        <translation>Iniciando el recálculo de niveles.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Iniciando el recálculo de planes de trabajo.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Provincia/país</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Estado de los datos mostrados</translation>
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
        <translation>Est.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Fuente est.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Detener el cálculo</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Detener el recálculo</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Detener recálculo</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Plan de estratificación</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>La lista de cadenas no permite duplicados</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Nombre adicional</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Restar del área de la sala al calcular el tiempo de suelo.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Sugerir recálculo al cambiar opciones del cliente</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Detalles de suma, propios</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Detalles de suma, total</translation>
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
        <source>Swedich long date</source>
        <translation>Fecha larga sueca</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Fecha corta sueca</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Cambiar entre períodos y tiempo/coste.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Cambiar entre períodos.</translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Capas de símbolos</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Símbolos y caracteres</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Símbolos y caracteres.........</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Acción de sincronización</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Sincronizar datos con origen externo ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Configuración de sincronización</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Método de sincronización</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Sincronizar configuración</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>Opciones de sistema &amp; base de datos</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Información del &amp;sistema ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Información del sistema...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Opciones del sistema - configuración del digitalizador.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Opciones del sistema - otros.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Opciones del sistema.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Configuración del sistema:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>¡Falta el archivo de datos del sistema!</translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Archivos del sistema</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Ubicación de los archivos del sistema</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Ubicación de los archivos del sistema:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Información de la ruta de los archivos del sistema</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Opciones del sistema</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Relación con el sistema</translation>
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
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tabla de tiempos ...</translation>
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
        <translation>T1:  pestaña Info secundaria</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  pestaña Info de suelo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  pestaña Perfil de servicio</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  pestaña Direcciones</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  pestaña Contactos</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  pestaña Notas</translation>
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
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Tomado del calendario</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Tomado de los ajustes del cliente (tipo de trabajo).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Datos de coste por tarea</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Datos de tiempo por tarea</translation>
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
        <source>Team(s)</source>
        <translation>Equipo(s)</translation>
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
        <source>Teams</source>
        <translation>Equipos</translation>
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
        <source>Temp basismodel</source>
        <translation>Modelo base temporal</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Ubicación de los archivos de plantilla:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>¿Nombrar temporalmente según la selección específica?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Terciario</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Funciones de prueba (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Funciones de prueba 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Funciones de prueba (QX ANTIGUAS)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Probar ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Área de prueba</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Prueba de la configuración del digitalizador</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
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
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Texto después del ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Texto antes del ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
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
        <source>Texts Grouped</source>
        <translation>Textos agrupados</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Textos y ordenación</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Textos y ordenación.........</translation>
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
        <source>Texts. short</source>
        <translation>Textos. cortos</translation>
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
        <source>Th. floor</source>
        <translation>Suelo a fondo</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Inv. a fondo</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Falta el archivo de la "guía rápida".&#13;
&#13;
Póngase en contacto con Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Los edificios</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>El cliente</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>La base de datos de clientes NO existe&#13;
Seleccione otra&#13;
&#13;
Base de datos: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Las plantas</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Las funciones de ayuda aún no están implementadas en el programa&#13;
Use el manual del menú principal [Ayuda] -&gt; [Manual...]</translation>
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
        <translation>¡El campo de resultado existe en esta hoja o en una de las subhojas!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>El número de tipos de plan usados.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>¡La aplicación se cerrará!
&#13;
&#13;Póngase en contacto con su administrador de sistemas.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>El cambio no se puede deshacer mientras se guardan los datos.&#13;
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>El código del día era incorrecto</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>La conexión con el servidor no está abierta</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>La conexión con la base de datos de usuarios ha cambiado.&#13;
El programa debe reiniciarse...</translation>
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
        <source>The current time</source>
        <translation>El tiempo actual (hora)</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>El usuario actual NO tiene acceso a los indicadores.
&#13;Esto incluye detalles sobre tiempo y costes.
&#13;Por eso estos datos no son visibles.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>La versión de la base de datos es demasiado alta. Actualice el programa.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>El destino no indica ninguna base de datos.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>La carpeta #s# con la base de datos se ha copiado y ya se puede seleccionar.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>La carpeta %1 no existe, la actualización no puede continuar.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>El elemento ya existe.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>El error puede producirse cuando se elimina el propietario de un objeto.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>El archivo de intercambio %1 no existe.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>No se pudo crear el archivo de intercambio</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>No se pudo abrir el archivo de intercambio</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>No se pudo leer el archivo de intercambio</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>No se pudo leer el archivo de intercambio (su lista de columnas)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>No se pudo leer el archivo de intercambio (tabla %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>No se pudo escribir el archivo de intercambio</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de intercambio: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>El archivo %1 no es un archivo de intercambio de base de datos.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>El siguiente o los siguientes usuarios deben cerrar la sesión:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>No se puede eliminar la fuente "%1": la usa el texto de sala "%2" de "%3".</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>La frecuencia no es válida. Introduzca una frecuencia válida.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>El índice no es único.&#13;
Seleccione otro para guardar los datos.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>El trabajo terminó con un error desconocido.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Capa en la que se colocan los próximos símbolos asignados.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>El nivel "%1 %2" hace referencia a un elemento que no existe (%3 "%4").&#13;
¿Eliminar la conexión?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>El nivel no tiene propietario</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>La propiedad de nivel %1 no tiene título</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Falta el archivo del manual.&#13;
&#13;
Póngase en contacto con Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>El número de conjuntos de copias de seguridad usados. Al iniciar la herramienta de reparación de base de datos se crea una copia de la base de datos seleccionada. Según la cantidad elegida aquí, el sistema crea un conjunto nuevo o sobrescribe uno ya creado.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>¡La ayuda en línea aún no está implementada!
&#13;
&#13;Pulse Aceptar para mostrar el manual.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>El propietario de los objetos eliminados ya no existe.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>La contraseña del nuevo usuario es la contraseña predeterminada: %1&#13;
Recuerde cambiarla, ahora o más tarde.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>La ruta de los archivos del sistema de Kalvora. En algunas versiones, la misma que la del programa. Pero para evitar problemas en Windows Vista y 7, puede situarse en otro directorio.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>La ruta de los archivos de usuario de Kalvora.</translation>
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
        <translation>¡La carpeta seleccionada anteriormente YA NO EXISTE!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>¡El proceso se ha cancelado!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>El programa no pudo conectar con el servidor.
&#13;Solución: Compruebe que el equipo está
&#13;conectado al servidor y reinicie el programa.</translation>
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
        <source>The program have to be shut down for language change.</source>
        <translation>El programa debe cerrarse para cambiar de idioma.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>El programa ya se está ejecutando.&#13;
Solo es posible ejecutar una instancia del programa.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>El cliente de soporte remoto "%1" no se usa: debe ser un archivo ejecutable que solo su propietario pueda modificar.</translation>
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
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Las tablas de elementos de informe no tienen los campos FolderID y Name</translation>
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
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>La búsqueda no dio resultados; intente acotar los criterios de búsqueda.
&#13;Una forma es dejar vacío uno de los criterios.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>No se puede eliminar el diseño de sección "%1": lo usa la sección "%2".</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>¡No se puede cambiar el nombre de la base de datos seleccionada!
&#13;Seleccione otra base de datos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>El nivel seleccionado no tiene conexión con un cliente.&#13;
Posiblemente porque los datos se importaron de un archivo antiguo&#13;
(de una versión anterior de Kalvora).&#13;
&#13;
Cree un cliente y arrastre el edificio o los edificios sobre él.&#13;
Entonces podrá cambiar los ajustes del cliente.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>El servidor / la base de datos seleccionado no existe,
&#13;o no tiene permiso para acceder a él.
&#13;
&#13;Ruta: %1
&#13;
&#13;Pulse Aceptar para conectar con otro, o Cancelar para salir.</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>La base de datos de usuarios seleccionada no existe,
&#13;o no tiene permiso para acceder a ella.
&#13;
&#13;Ruta: %1
&#13;
&#13;Pulse Aceptar para conectar con otro, o Cancelar para salir.</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>No se puede cambiar el servidor con la sesión iniciada.
&#13;Cierre la sesión y haga clic en el botón de cambio para cambiar de servidor</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Tamaño de los símbolos al asignarlos a las salas.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>El origen no indica ninguna base de datos.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>No se encontró el servidor de origen.
&#13;Pruebe a copiar una base de datos nueva</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>El dibujo guardado de %1 bytes es demasiado grande</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>La suma no pertenece a ningún nivel</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>La sincronización ha fallado.
&#13;Los cambios no se sincronizarán con otros usuarios y pueden perderse datos
&#13;Solución: Compruebe que el equipo está conectado al servidor y
&#13;reinicie el programa.
&#13;Mensaje de error: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>¡El servicio de sincronización no está activo!
&#13;No será posible sincronizar con otros usuarios.
&#13;
&#13;El error puede producirse si el servidor no está activo o el servicio no está instalado en el servidor.
&#13;Póngase en contacto con su administrador de TI.
&#13;
&#13;Mensaje de error: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>¡La actualización/copia de seguridad de #s# ha fallado!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>La base de datos de usuarios no tiene usuarios.&#13;
Solicite el código del día a Brinlow.&#13;
&#13;
Número de soporte: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>¡El índice de usuario ya existe!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>La versión está descatalogada.&#13;
&#13;
Esta versión de Kalvora ya no está disponible para descargar.&#13;
&#13;
Póngase en contacto con Brinlow.</translation>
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
        <translation>¡No hay ninguna fuente predeterminada definida!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>¡No hay ningún usuario conectado!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>¡Hay una nueva versión del programa para descargar!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>No hay lista de usuarios.</translation>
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
        <translation>Parece que hay un problema con el "archivo de perfiles de calendario".&#13;
&#13;
Compruebe la configuración en Opciones de sistema &amp; base de datos.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>¡Parece haber problemas&#13;
al eliminar el nivel actual!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Estas tablas no se importaron por completo:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Este cliente debe recalcularse.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>La contraseña introducida no es correcta.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>¡Esta función aún no está implementada !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Esta función desactiva el recálculo automático cuando se cambian una o más informaciones de sala. Está pensada para usuarios en redes con ancho de banda y velocidad muy limitados.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Esta función actualiza todos los informes definidos por el sistema.
&#13;Si ha cambiado alguno de los informes originales del sistema, pueden volver a su forma original.
&#13;Para evitarlo en el futuro, haga una copia del informe original del sistema y colóquela en la carpeta del usuario.
&#13;Haga los cambios en esa copia y úsela cuando sea necesario.
&#13;¿Desea continuar de todos modos con la actualización de los informes del sistema?</translation>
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
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Probablemente es la primera vez que inicia este programa&#13;
con esta base de datos de usuarios.&#13;
Si es así, el ID de usuario y la contraseña son probablemente&#13;
&#13;
ID de usuario: 9999&#13;
Contraseña: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Esta opción ajusta todas las propiedades de limpieza de ventanas de forma óptima para estas actividades. Actívela solo si la limpieza de ventanas es el uso principal de Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Esto no debería ser posible  (%1)</translation>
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
        <source>This will close the program, continue?</source>
        <translation>El programa se cerrará, ¿continuar?</translation>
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
        <source>Tho.flo.days, act.per.</source>
        <translation>Días suelo a fondo, per. act.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Días suelo a fondo, período 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Días suelo a fondo, período 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Días suelo a fondo, período 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Días inv. a fondo, per. act.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Días inv. a fondo, período 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Días inv. a fondo, período 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Días inv. a fondo, período 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Días a
fondo</translation>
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
        <source>Thorough Floor Days</source>
        <translation>Días de limpieza a fondo del suelo</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Días de limpieza a fondo del inventario</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Método a fondo</translation>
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
        <source>Thorough floor or inv.</source>
        <translation>Suelo o inv. a fondo</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Suelo o inv. a fondo, separados</translation>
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
        <source>Thorough floor or inventory, divided</source>
        <translation>Suelo o inventario a fondo, separados</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Suelo o inventario a fondo, separados, símbolos</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Suelo+inv. a fondo</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. a fondo</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventario a fondo</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Inventario a fondo, suelo ligero</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Inventario a fondo, sin suelo</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Inventario a fondo, suelo a fondo</translation>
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
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Trabajo a fondo en: (AÚN NO IMPLEMENTADO)</translation>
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
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Rigurosa</translation>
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
        <source>Time &amp; Cost Details</source>
        <translation>Detalles de tiempo &amp; coste</translation>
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
        <translation>Detalles del tiempo</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de tiempo</translation>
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
        <source>Time per clean.day</source>
        <translation>Tiempo por día limp.</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tiempo por día de limpieza</translation>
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
        <source>Time per period</source>
        <translation>Tiempo por período</translation>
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
        <source>Time representation</source>
        <translation>Representación del tiempo</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tiempo representado.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tiempo empleado: %1</translation>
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
        <source>Time/Cost</source>
        <translation>Tiempo/coste</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Detalles de tiempo/coste</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tiempo/costes por &amp;2 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tiempo/costes por &amp;3 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tiempo/costes por &amp;4 semanas</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tiempo/costes por s&amp;emestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tiempo/costes por &amp;mes</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tiempo/costes por &amp;período</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tiempo/costes por &amp;trimestre</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tiempo/costes por &amp;semana</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tiempo/costes por &amp;año</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tiempo/costes por 2 semanas</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tiempo/costes por 3 semanas</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tiempo/costes por 4 semanas</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tiempo/costes por semestre</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tiempo/costes por mes</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tiempo/costes por período</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tiempo/costes por trimestre</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tiempo/costes por semana</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tiempo/costes por año</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Tiempo/día</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tiempo/ronda</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tiempo/semana</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tiempo/año</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Comportamiento del temporizador.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Comportamiento del temporizador</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Conjunto de tiempos</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Consejos.........</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>A modelo base:</translation>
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
        <source>To Workplan:</source>
        <translation>Al plan de trabajo:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Al fondo</translation>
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
        <translation>Para no sobrescribir datos que haya podido cambiar,&#13;
esta importación añade los datos del sistema a sus datos actuales.&#13;
Por ello, uno o varios datos pueden&#13;
aparecer duplicados tras la importación.&#13;
&#13;
¿Desea continuar importando los datos del sistema?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>A la sala:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Código del día</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Demasiado pocas salas aptas para la muestra, faltan:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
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
        <translation>Total de días por año</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Tiempo total empleado: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total de semanas por año</translation>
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
        <source>Transparent Rooms</source>
        <translation>Salas transparentes</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Color de fondo transparente</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Ordenación de los textos del árbol (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Repaso - gráficos CAD</translation>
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
        <translation>Ronda de repaso</translation>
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
        <source>Trim not used ?</source>
        <translation>¿Repaso no usado?</translation>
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
        <source>Trim-1</source>
        <translation>Repaso-1</translation>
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
        <source>Trim-2</source>
        <translation>Repaso-2</translation>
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
        <source>Trim-based time data</source>
        <translation>Datos de tiempo por repaso</translation>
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
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>DESACTIVAR el recálculo automático</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Activar y desactivar capas para la visibilidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Tipo de cursor de dibujo</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Tipo de escalado</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>EL USUARIO DETUVO LA REPARACIÓN EN CURSO....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>EL ID DE USUARIO NO EXISTE.&#13;
Seleccione otro....</translation>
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
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Quitar la asignación de las 'salas' seleccionadas.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>¡Trabajo sin asignar!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Por debajo de:</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>ID único  (generado automáticamente)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Basado en unidades</translation>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Ref. desconocida, no se pudo añadir</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Desbloquear todos los costes</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Tarea sin prioridad</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Sin tocar</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Actualizar los campos de área y perímetro marcados (a partir de los datos de dibujo)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Actualizar los campos de área marcados (a partir de los datos de dibujo)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Actualizar el campo de perímetro marcado (a partir de los datos de dibujo)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Actualizar estados</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>Actua&amp;lizar informes del sistema</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>La actualización se ha descargado.&#13;
&#13;
¿Desea actualizar ahora?&#13;
&#13;
Recuerde que el programa está instalado actualmente en&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Historial de actualizaciones:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>¿Actualizar informes del sistema ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Actualizada desde archivo</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Actualización terminada...</translation>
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
        <translation>Es necesario actualizar los datos</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Actualizar base de datos</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Actualizar la base de datos marcada, con una copia de seguridad de los datos originales en una subcarpeta.</translation>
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
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>¿Usar "%1" como cliente de soporte remoto a partir de ahora?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Use la búsqueda de Kalvora para encontrar los ID cambiados buscando '(Check ID)*' en el nombre.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Usar los nombres de códigos ISO definidos</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Usar los nombres de capas de símbolos definidos</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Usar local</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Usar frec. definida localmente</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Usar el número (n.º de puerta) como identificación principal (impresión).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Usar los nombres de contacto alternativos</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Usar los textos alternativos de nivel de mobiliario</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Usar los nombres de nivel alternativos</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Usar los nombres de código ISO del cliente</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Usar los nombres de contacto del cliente</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Usar este como método estándar del objeto.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Usar:  niveles usados</translation>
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
        <translation>Calendario usado</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Tiempo usado</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Sirve para asignar la asignación de trabajo predeterminada (tipo de objeto/trabajo)
Clic izquierdo para asignar y clic derecho para quitar la asignación.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Ronda de repaso usada</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Rondas de repaso usadas</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Usados/todos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Administración de usuarios</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Definido por el usuario %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Definido por el usuario 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Definido por el usuario 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Definido por el usuario 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Definido por el usuario 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Definido por el usuario 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Definido por el usuario 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Definido por el usuario 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Definido por el usuario 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Definido por el usuario 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Definido por el usuario 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Info de usuario</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>&amp;Opciones de usuario ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Opciones por usuario</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Interrumpido por el usuario</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>¡El archivo de información de la base de datos de usuarios no existe!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Gestión de la base de datos de usuarios</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Archivos de usuario</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Ubicación de los archivos de usuario</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Ubicación de los archivos de usuario:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Información de la ruta de los archivos de usuario</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Índice de usuario</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>¡El índice de usuario ya existe!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Índice de usuario:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>El usuario NO TIENE PERMISO para cambiar datos</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>El usuario ya está conectado, pruebe con otro...&#13;
&#13;
¿Desea iniciar la operación 'Buscar usuarios inactivos' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Número de usuario</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Selección de usuario</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Usuarios (departamento A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validar y corregir códigos de programa.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Validar (y subordinados)</translation>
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
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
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
        <source>Visibility Time</source>
        <translation>Tiempo de visibilidad</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>&amp;Cuadrícula visible</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Gráficos DXF &amp;visibles</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>&amp;Guías visibles</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Gráficos/imágenes visibles</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Niveles visibles</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Comentarios/notas de sala visibles</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Símbolos de sala visibles</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Textos de sala visibles</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Info de planificación semanal visible</translation>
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
        <source>Visiting Adress</source>
        <translation>Dirección de visita</translation>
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
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Basado en volumen</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Basado en volumen c/tiempo</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>L.V.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>PARED</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VENTANA</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>LV</translation>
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
        <source>WP model</source>
        <translation>Modelo LV</translation>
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
        <translation>Pared</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Porcentaje de pared</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Conjunto de pared</translation>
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
        <source>Wall method</source>
        <translation>Método de pared</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Nombre de la pared</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Basado en área de pared</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Basado en área de pared c/tiempo</translation>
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
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>¡Advertencia! (Aún no se puede guardar)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Advertencias.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Residuos/polvo/manchas</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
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
        <source>Weekly</source>
        <translation>Semanal</translation>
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
        <source>Weekplanning and frequencies</source>
        <translation>Planificación semanal y frecuencias</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Modo de presentación de la planificación semanal</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Semanas/año</translation>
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
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>¿Qué niveles deben estar disponibles al crear elementos?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Período(s) a los que se refiere la instrucción:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Qué texto aparece como encabezado en el dibujo c/patrones</translation>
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
        <source>While connecting a new object to object details...</source>
        <translation>Al conectar un nuevo objeto a los detalles del objeto...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>V&amp;entana</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Ancho (propiedades visibles en la pantalla de dibujo)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Anchura (mm)</translation>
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
        <source>Window Percentage</source>
        <translation>Porcentaje de ventana</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Limpieza de ventanas</translation>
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
        <source>Window cleaning calculation.</source>
        <translation>Cálculo de la limpieza de ventanas.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioridad de la limpieza de ventanas</translation>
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
        <source>Window id</source>
        <translation>ID de la ventana</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Método de ventana</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Nombre de la ventana</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Autenticación de Windows</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Datos relativos a ventanas</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Número de ventanas</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Área de ventanas</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Perímetro de ventanas</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Trabajo de frecuencia en ventanas</translation>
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
        <source>Work Type</source>
        <translation>Tipo de trabajo</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Planificación del trabajo</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Ritmo de trabajo</translation>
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
        <source>Work&amp;plans</source>
        <translation>&amp;Planes de trabajo</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Trab.prom.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Tipo de trabajo</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>De trabajo</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Tiempo de trabajo</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Área de trabajo, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Área de trabajo, m²</translation>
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
        <source>Working...</source>
        <translation>Trabajando...</translation>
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
        <source>Workplan connections</source>
        <translation>Vinculaciones a planes de trabajo</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Info del plan de trabajo</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Costes relacionados con el plan de trabajo</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Plan(es) de trabajo</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Planes de trabajo</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Tiempo de inicio y fin de los planes de trabajo</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Planes de trabajo recalculados.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Ritmo de trabajo</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Ritmo de trabajo </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Ritmo de trabajo y % supl. pers.</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Estado de trabajo</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>El estado de trabajo prevalece sobre la info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Estado de trabajo a Nuevo</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Tipo de trabajo</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Selección del filtro de tipo de trabajo</translation>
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
        <translation>Coordenadas X</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>Valor X (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>Archivo XML en un directorio accesible para todos los usuarios de Kalvora</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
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
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/hora</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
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
        <source>Yes to &amp;All</source>
        <translation>S&amp;í a todo</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Solo puede ver los datos, no guardar cambios.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>¡No puede ejecutar esta operación&#13;
en modo de edición!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>No tiene permiso para cambiar de base de datos.
&#13;Póngase en contacto con su administrador de bases de datos.
&#13;
&#13;¡La aplicación se cerrará!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>¡Tiene instalada una versión más reciente del programa!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Acaba de cambiar algunos ajustes importantes del cliente. Para que las sumas de tiempo y costes sean correctas, el cliente debe recalcularse.&#13;
&#13;
¿Desea recalcular ahora?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Acaba de crear un cliente. Hay conexiones que debe establecer antes de acceder a los modelos base y calcular el tiempo.&#13;
&#13;
¿Desea establecer estas conexiones ahora?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>No tiene derechos de acceso para cambiar los datos de nivel.</translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Ha elegido validar y corregir los códigos de programa.&#13;
Esto significa que todas las salas con un código de programa "erróneo" (demasiado alto)&#13;
se cambiarán a uno válido y NO podrán volver al original.&#13;
&#13;
¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Ha seleccionado demasiadas propiedades.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>¡Tiene instalada la última versión publicada del programa!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Debe reiniciar el programa para que la actualización surta efecto.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>¡Debe estar en la pestaña "Propiedades" para realizar esta acción !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Debe seleccionar ''Mostrar todas'' las tareas antes&#13;
de cambiar tareas o métodos</translation>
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
        <translation>Código postal, ciudad</translation>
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
        <source>Zooming</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Tipo de plan activo]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Activo]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Todos]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Cualquier valor]</translation>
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
        <source>[Changed]</source>
        <translation>[Modificado]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Eliminado]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Dibujo modificado]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Introduzca aquí el texto de búsqueda]</translation>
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
        <translation>[Inactivo]</translation>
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
        <translation>[Bloqueado]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Nuevo]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[No disponible]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[No usado]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Datos propios del objeto]</translation>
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
        <source>[Plantype %1]</source>
        <translation>[Tipo de plan %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Lectura]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Usados recientemente]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Revisado]</translation>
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
        <source>[Standard method]</source>
        <translation>[Método estándar]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Estándar]</translation>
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
        <translation>[Desconocido]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Desbloqueado]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Sin usar1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Sin usar2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Sin usar3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Sin usar4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Sin usar5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Sin usar6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Sin usar7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Sin usar8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[P]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Usar encabezados del cliente</translation>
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
        <translation>_STD</translation>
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
        <source>basis model</source>
        <translation>modelo base</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>calculada durante ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>techo</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>cambiado a</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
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
        <source>department</source>
        <translation>departamento</translation>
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
        <source>hygienic room type</source>
        <translation>tipo de sala higiénica</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>tipo de sala higiénica</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventario</translation>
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
        <translation>mes</translation>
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
        <translation>ninguna</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>no calculada</translation>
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
        <translation>página(s)</translation>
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
        <source>referens set to -1</source>
        <translation>referencia establecida en -1</translation>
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
        <source>suppl.time</source>
        <translation>tiempo supl.</translation>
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
        <translation>s/factor</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>paredes</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>ventanas</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>c/factor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>plan de trabajo</translation>
    </message>
</context>
</TS>
