<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Kalvora</name>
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
        <source>&amp;Closex</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grelhas</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>A fundo</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retoque</translation>
    </message>
</context>
</TS>
