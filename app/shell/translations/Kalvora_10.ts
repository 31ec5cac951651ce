<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>%1    Tiempo estimado: %2    Tiempo restante: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 parte(s) de texto libre encontrada(s) y eliminada(s).</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>&amp;Several Rounds</source>
        <translation>&amp;Varias rondas</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Hojas</translation>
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
        <translation>2 veces al año</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 veces al año</translation>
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
        <translation>4 veces al año</translation>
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
        <translation>6 veces al año</translation>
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
        <translation type="unfinished"></translation>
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
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Hay una nueva versión de Kalvora disponible: %1&#13;
&#13;
¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Aceptar solo una "sala" dibujada por registro.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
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
        <source>Activated</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Añadir línea de nota a los seleccionados</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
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
        <source>Adresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>¿Pestaña de direcciones visible?</translation>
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
        <translation>Todos los períodos</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Asignado: %1   Libre:%2</translation>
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
        <translation>Nombre alternativo de la base de datos de usuarios SQL</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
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
        <translation>¿Está seguro de que desea eliminar esta dirección?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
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
        <translation>¿Está seguro de que desea eliminar este objeto&#13;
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
        <translation>Datos de tiempo por área</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Cursor de flecha</translation>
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
        <translation>Asignar modelo base:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Asignar departamento:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Asignar perfil de calidad:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Asignar perfil de servicio:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Asignar plan de trabajo:</translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Inicio de sesión automático activado...</translation>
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
        <source>Average daily costs</source>
        <translation>Costes medios diarios</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Costes med. diarios</translation>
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
        <source>Average daily working area, #</source>
        <translation>Área de trabajo media diaria, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Tiempo med. diario</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Ejes, cuadrículas y guías</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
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
        <translation>Fundido (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Funcionalidad de fundido</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Sucursal</translation>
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
        <source>Building Group</source>
        <translation>Grupo de edificios</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Parte del edificio</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Número del edificio</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - ejes, cuadrículas y guías.....</translation>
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
        <source>CAD Options.........</source>
        <translation>Opciones CAD.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>Opciones CAD</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Calculando sumas acumuladas...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calcular áreas sí/no (profesional / borrador)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calcular el nivel al cambiarlo y guardarlo.</translation>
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
        <translation>No se puede mover el nivel seleccionado. Tiene el mismo ID de usuario que otro bajo "Nuevo superior".</translation>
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
        <translation>No se puede crear el archivo "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>No se puede abrir el archivo "%1". %2</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Bloq Mayús: ACTIVADO</translation>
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
        <translation>Cambiar información de conexión</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Cambiar base de datos de clientes</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Cambiar contrase&amp;ña</translation>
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
        <translation>Cambiar formato</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Cambiar o crear una nueva base de datos de clientes</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Cambiar el índice de usuario</translation>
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
        <translation>Cambiar valor</translation>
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
        <translation>Comprobar HKEY_CLASSES_ROOT en busca de enumeradores SQLOLEDB</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Comprobando datos...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Buscando actualizaciones en el sitio web.  Espere, por favor...</translation>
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
        <translation>Elija cómo tratar la inserción del elemento:</translation>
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
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Días de limpieza</translation>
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
        <translation>Contraer</translation>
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
        <translation>Columnas</translation>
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
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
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
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Tipos de contacto</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>¿Pestaña de contactos visible?</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Copiar métodos del tipo de plan %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copiar tipos de plan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copiar al portapapeles</translation>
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
        <translation>Copiar el id de los niveles seleccionados al número (de puerta)</translation>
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
        <translation>Copiando</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copiando... (pulse Esc para cancelar)</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Creado: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Current location:</source>
        <translation>Ubicación actual:</translation>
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
        <translation>Información de la base de datos de usuarios actual:</translation>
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
        <source>Customer Group</source>
        <translation>Grupo de clientes</translation>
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
        <source>Customer Options</source>
        <translation>Opciones del cliente</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Parte del cliente</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Faltan conexiones necesarias al cliente</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Base de datos de clientes:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Número del cliente</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Oscurecer los niveles seleccionados mientras la cuadrícula esté activa.</translation>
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
        <source>Database options</source>
        <translation>Opciones de la base de datos</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Máscara de fecha</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Día(s)</translation>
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
        <translation>Eliminar TODOS los datos de dibujo de la(s) sala(s) seleccionada(s)</translation>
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
        <source>Delete free text information</source>
        <translation>Eliminar información de texto libre</translation>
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
        <source>Delete specific free drawing text line from selected</source>
        <translation>Eliminar línea concreta de texto libre del dibujo de los seleccionados</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Eliminar el texto de la(s) sala(s) seleccionada(s)</translation>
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
        <source>Deleting object?</source>
        <translation>¿Eliminar objeto?</translation>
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
        <translation>Configuración de nombres de tipo de departamento</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Datos de departamento</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Costes relacionados con el departamento</translation>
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
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Desa&amp;rrollador</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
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
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Configuración de digitalizador</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Do not automatically connect any methods.</source>
        <translation>No conectar automáticamente ningún método.</translation>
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
        <translation>&amp;Descargar ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>No recalcular</translation>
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
        <translation>No guardar el objeto</translation>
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
        <source>Done...</source>
        <translation>Terminado...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Formato de dibujo</translation>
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
        <translation>Unidad</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exportar a E&amp;xcel ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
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
        <translation>Error</translation>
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
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Error al importar.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Error en la selección del tamaño</translation>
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
        <translation>¡Error al cargar la lista!</translation>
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
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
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
        <translation>Caduca el:</translation>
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
        <translation>Dibujos externos ...</translation>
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
        <source>Factor info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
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
        <source>Find F&amp;irst</source>
        <translation>Buscar &amp;primero</translation>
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
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Corregir problemas de "ID único" en el cliente</translation>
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
        <source>Floor Group</source>
        <translation>Grupo de plantas</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Parte de la planta</translation>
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
        <translation>¿Pestaña de info de suelo visible?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Número de planta</translation>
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
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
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
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Forzar el cambio de "ID único" en los niveles seleccionados</translation>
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
        <translation>Tabla de &amp;frecuencias</translation>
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
        <translation>Tabla de &amp;frecuencias ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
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
        <source>Frequency profile</source>
        <translation>Perfil de frecuencia</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>De otro usuario</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Llamada a función</translation>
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
        <translation>Niveles de mobiliario</translation>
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
        <translation>Opciones generales.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Primeros pasos (&amp;guía rápida) ...</translation>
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
        <translation>Cuadrículas</translation>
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
        <translation>Encabezado</translation>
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
        <source>Hide Deleted Levels</source>
        <translation>Ocultar niveles eliminados</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Tiempo de ocultación</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Línea de sugerencias e información</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Página de i&amp;nicio ...</translation>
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
        <translation>Inactiva&amp;r / activar nivel</translation>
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
        <translation>Si el efecto de fundido (fading) ralentiza Kalvora, desactívelo aquí.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>¡No todos ok !</translation>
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
        <translation>Importar opciones de la base de datos...</translation>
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
        <translation>Importar opciones del sistema...</translation>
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
        <translation>Importar opciones de usuario...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importar opciones de la base de datos</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importar opciones del sistema</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Introduzca el nombre alternativo de la base de datos de usuarios SQL:</translation>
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
        <translation>Insertando</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Insertando... (pulse Esc para cancelar)</translation>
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
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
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
        <translation>Argumento no válido para codificación de fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para codificación de tiempo</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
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
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invertir selección (s&amp;olo salas)</translation>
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
        <translation>Emitido el:</translation>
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
        <translation>Info clave</translation>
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
        <source>Last changed: %1</source>
        <translation>Última modificación: %1</translation>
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
        <translation>¡Error de longitud !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>El tamaño de una parte de los gráficos de nivel debe estar entre 1 y 50.000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Información del nivel</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Tipo de nivel:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligera</translation>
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
        <source>Link References</source>
        <translation type="unfinished"></translation>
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
        <source>Load option from other user...</source>
        <translation>Cargar opciones de otro usuario...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Cargar opciones de usuario</translation>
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
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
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
        <translation>Iniciar sesión en ZVR Cloud</translation>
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
        <translation>Hacer transparentes las salas (sí/no)&#13;
Esta función es especialmente útil al trabajar con gráficos de nivel.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Seleccionar base de datos de clientes manualmente...</translation>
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
        <translation>Medir longitud (regla)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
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
        <source>Message</source>
        <translation>Mensaje</translation>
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
        <translation>Método y ubicación de los datos de sincronización</translation>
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
        <translation>Cliente ausente</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Archivo ausente</translation>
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
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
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
        <translation>Enviar atrá&amp;s</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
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
        <translation>Colocar los gráficos seleccionados detrás de los demás</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Colocar los gráficos seleccionados delante de los demás</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>No a to&amp;do</translation>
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
        <translation>Perfiles NIR</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>Puntos de riesgo NIR</translation>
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
        <source>Narrow</source>
        <translation>Estrecho</translation>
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
        <source>New Sub</source>
        <translation>Nuevo subordinado</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Nueva base de datos de usuarios</translation>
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
        <translation>Grupo siguiente</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nivel siguiente</translation>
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
        <source>No</source>
        <translation type="unfinished"></translation>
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
        <source>No inspection</source>
        <translation type="unfinished"></translation>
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
        <source>No new program-update available!</source>
        <translation>¡No hay ninguna actualización nueva del programa!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Sin recálculo</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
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
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Suelo normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Inventario normal</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>No contado en este punto</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>¡No implementado!</translation>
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
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>¿Pestaña de notas visible?</translation>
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
        <source>OFF</source>
        <translation type="unfinished"></translation>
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
        <source>Object name:</source>
        <translation>Nombre del objeto:</translation>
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
        <translation>Vale</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Al crear un cliente, sugerir las relaciones de datos</translation>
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
        <source>Online update</source>
        <translation>Actualización en línea</translation>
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
        <translation>Abrir la base de datos seleccionada</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Abriendo base de datos</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Organization ID:</source>
        <translation>ID de la organización:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Otras opciones.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Otro color....</translation>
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
        <source>Other programs:</source>
        <translation>Otros programas:</translation>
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
        <source>P&amp;atterns</source>
        <translation>Pat&amp;rones</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / nombre de carpeta</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>IMPRIMIR PANTALLA: %1</translation>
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
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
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
        <source>Pattern</source>
        <translation>Patrón</translation>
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
        <translation>Pausar sincronización</translation>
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
        <translation>Trabajo periódico 1</translation>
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
        <translation>Colores de los pictogramas</translation>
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
        <source>Plantype %1</source>
        <translation>Tipo de plan %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Info de la plataforma:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Tenga en cuenta que estos ajustes vuelven a su&#13;
estado original al reiniciar el programa.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Introduzca el ID y la contraseña.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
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
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Imprimir varios &amp;seleccionados a PDF ...</translation>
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
        <source>Print selected list items to individual PDF files</source>
        <translation>Imprimir los elementos de lista seleccionados en archivos PDF individuales</translation>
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
        <translation>Archivo de traducción del dominio</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Versión del producto: %1</translation>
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
        <translation>Ubicación del programa:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <translation>Archivos del programa:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Dise&amp;ño de propiedades ...</translation>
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
        <translation>Calidad</translation>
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
        <source>Quality Profiles</source>
        <translation>Perfiles de calidad</translation>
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
        <translation>Pregunta</translation>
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
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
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
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalcular &amp;nivel actual ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalcular el área a partir de los datos de dibujo de la(s) sala(s) seleccionada(s)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalcular desde CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Funcionalidad de recálculo</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Recibir</translation>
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
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Barra de actualización/acciones. Actívela/desactívela haciendo clic en ella o cambie la configuración en las opciones de usuario.</translation>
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
        <translation>Permanecer en modo de creación hasta Esc/cancelar...</translation>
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
        <source>Remove Unique ID Dublets</source>
        <translation>Eliminar duplicados de ID único</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renumerar índices en los niveles seleccionados</translation>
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
        <source>Repair customer-database?</source>
        <translation>¿Reparar la base de datos de clientes?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>¿Reparar la base de datos de usuarios?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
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
        <source>Report Drawings</source>
        <translation>Dibujos de informe</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Diseños de informe:</translation>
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
        <translation>Restablecer estado del icono</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Reanudar sincronización</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisado</translation>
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
        <translation>Número de sala</translation>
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
        <translation>Salas intocables</translation>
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
        <translation>Girar</translation>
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
        <translation>Configuración de ejecución</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Configuración de ejecución.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Seleccionar &amp;período</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>BUSCAR EN TODO</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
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
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Salarios ...</translation>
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
        <translation>Guardar datos de la dirección</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Guardar datos del contacto</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Guardar datos del objeto</translation>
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
        <translation>Escalar con regla (partes de dibujo seleccionadas)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Escala los gráficos de nivel</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <source>Secondary info-tab visible?</source>
        <translation>¿Pestaña de info secundaria visible?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Diseños de sección</translation>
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
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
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
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Seleccionar base de datos</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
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
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Seleccionar el período actual</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Error al seleccionar todo: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Seleccionar como digitalizador predeterminado/usado</translation>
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
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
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
        <translation>Tiempo de repaso sep&amp;arado</translation>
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
        <source>Service Profiles</source>
        <translation>Perfiles de servicio</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Nivel de servicio</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>¿Pestaña de perfil de servicio visible?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Establecer nombre alternativo de la base de datos de usuarios SQL</translation>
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
        <source>Set digitizer buttons</source>
        <translation>Establecer botones del digitalizador</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Establecer tipo de suelo y métodos (en niveles nuevos)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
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
        <translation>Mostrar &amp;texto en los botones</translation>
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
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>¿Deben los niveles con estado de trabajo "Nuevo" conservar este estado?</translation>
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
        <translation>Mostrar iconos de información</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Mostrar iconos de nivel</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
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
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Mostrar el historial de versiones más reciente ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Mostrar cuadrículas no pintadas</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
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
        <source>Shown Trim &amp;Rounds</source>
        <translation>&amp;Rondas de repaso mostradas</translation>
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
        <translation>Cerrando...</translation>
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
        <translation>Datos simples basados en tiempo</translation>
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
        <translation>Tamaño %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Eliminar todos los objetos</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Ajustar a las guías</translation>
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
        <source>Spanis&amp;h</source>
        <translation>&amp;Español</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Trabajo de limpieza general</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Limpieza general</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Cursor cuadrado</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Configuración estándar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Hora de inicio: %1&#13;Hora de fin: %2</translation>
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
        <translation>La lista de cadenas no permite duplicados</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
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
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tiempo suplementario</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tabla de tiempos ...</translation>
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
        <source>Task based cost data</source>
        <translation>Datos de coste por tarea</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Datos de tiempo por tarea</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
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
        <source>Template files location:</source>
        <translation>Ubicación de los archivos de plantilla:</translation>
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
        <translation>Diseño de texto</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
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
        <source>Texts. short</source>
        <translation>Textos. cortos</translation>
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
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Las funciones de ayuda aún no están implementadas en el programa&#13;
Use el manual del menú principal [Ayuda] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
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
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>La conexión con la base de datos de usuarios ha cambiado.&#13;
El programa debe reiniciarse...</translation>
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
        <source>The element already exists.</source>
        <translation>El elemento ya existe.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>El error puede producirse cuando se elimina el propietario de un objeto.</translation>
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
        <translation>El índice no es único.&#13;
Seleccione otro para guardar los datos.</translation>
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
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>La ruta de los archivos del sistema de Kalvora. En algunas versiones, la misma que la del programa. Pero para evitar problemas en Windows Vista y 7, puede situarse en otro directorio.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>La ruta de los archivos de usuario de Kalvora.</translation>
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
        <translation>¡La carpeta seleccionada anteriormente YA NO EXISTE!&#13;
( # )</translation>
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
        <translation>El nivel seleccionado no tiene conexión con un cliente.&#13;
Posiblemente porque los datos se importaron de un archivo antiguo&#13;
(de una versión anterior de Kalvora).&#13;
&#13;
Cree un cliente y arrastre el edificio o los edificios sobre él.&#13;
Entonces podrá cambiar los ajustes del cliente.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>¡Hay una nueva versión del programa para descargar!</translation>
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
        <translation>¡Parece haber problemas&#13;
al eliminar el nivel actual!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>A fondo</translation>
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
        <source>Thorough_x</source>
        <translation>A fondo</translation>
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
        <translation>Tabla de tiempos</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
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
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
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
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Consejos.........</translation>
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
        <translation>A la sala:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Código del día</translation>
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
        <translation>Ordenación de los textos del árbol (%1)</translation>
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
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Datos de tiempo por repaso</translation>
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
        <source>Turn OFF automatic recalculation</source>
        <translation>DESACTIVAR el recálculo automático</translation>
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
        <translation>Tipo de cursor de dibujo</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>EL ID DE USUARIO NO EXISTE.&#13;
Seleccione otro....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
        <translation>Deshacer</translation>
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
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Actualización terminada...</translation>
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
        <translation>¿Usar "%1" como cliente de soporte remoto a partir de ahora?</translation>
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
        <source>Use the alternative contact names</source>
        <translation>Usar los nombres de contacto alternativos</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Usar los textos alternativos de nivel de mobiliario</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Usar:  niveles usados</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Calendario usado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Definido por el usuario %1</translation>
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
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Índice de usuario:</translation>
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
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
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
        <translation>Validar (y subordinados)</translation>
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
        <translation>Tiempo de visibilidad</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Gráficos DXF &amp;visibles</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Gráficos/imágenes visibles</translation>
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
        <translation>L.V.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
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
        <translation>Planificación semanal</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>¿Qué niveles deben estar disponibles al crear elementos?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Al conectar un nuevo objeto a los detalles del objeto...</translation>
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
        <source>Window cleaning calculation.</source>
        <translation>Cálculo de la limpieza de ventanas.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioridad de la limpieza de ventanas</translation>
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
        <translation>Planificación del trabajo:</translation>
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
        <source>Work&amp;plans</source>
        <translation>&amp;Planes de trabajo</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Área de trabajo, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Costes relacionados con el plan de trabajo</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Tiempo de inicio y fin de los planes de trabajo</translation>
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
        <translation>Archivo XML en un directorio accesible para todos los usuarios de Kalvora</translation>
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
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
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
        <translation>¡Tiene instalada la última versión publicada del programa!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>¡Debe estar en la pestaña "Propiedades" para realizar esta acción !</translation>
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
        <translation>[Introduzca aquí el texto de búsqueda]</translation>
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
        <translation>[Tipo de plan %1]</translation>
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
