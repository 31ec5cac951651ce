<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Kalvora</name>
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
        <source>&amp;Closex</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Cuadrículas</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fondo</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Repaso</translation>
    </message>
</context>
</TS>
