<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Färöarna</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nordirland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England och Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>L</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>E</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>mån</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>sön</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tis</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Må</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lö</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sö</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>To</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>On</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Var 14:e dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellanstädning (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Översynsstädning (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundlig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagar</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Översyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fönst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårsvis (2 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Var fjärde månad (3 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Varannan månad (6 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Andra period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjärde period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Allt lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventarier lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandat: inventarier lätt, golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ojämnt: inventarier grundligt, golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Allt grundligt</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14d</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lät</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Övs</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grl</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Golv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventarier: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Vartannat år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Varannan månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Var fjärde månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Var fjärde vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Vart fjärde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Vart femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Två gånger dagligen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Två gånger i månaden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Två gånger i veckan</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Två gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Var tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Vart tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Var sjätte vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Var tredje vecka</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(tt:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(tt:)mm:ss</translation>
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
        <translation>tim</translation>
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
        <translation>Alla</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Städ</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Annat 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annat 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annat 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kval</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Tekn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Yta, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Yta, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Yta, produktion snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Yta, produktion snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Yta, produktion snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Yta, produktion, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Yta, produktion, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Yta, produktion, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Yta, arbetsyta, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Yta, arbetsyta, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Yta, arbetsyta, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Yta, arbetsyta, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Yta, arbetsyta, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Yta, arbetsyta, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Yta, arbete snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Yta, arbete snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Yta, arbete snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Yta, arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Yta, arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Yta, arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Yta, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Yta, skillnad</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Yta, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Yta, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basuppsättning</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Byggnadsvåning-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Byggnadsvåning-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Byggnadsvåning-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Byggnadsvåningens namn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Byggnadsvåningens nummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Byggnads-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Byggnads-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Byggnads-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Byggnadsnamn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Byggnadsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kundrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelningsrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- och metodrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbetsplansrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, ytbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens under period 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens under period 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens under period 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tid, inkl. storstädning</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbaserad</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifiering</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kostnad, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, period 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kostnad, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kostnad, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kostnad, storstädning</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundgrupp-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundgrupp-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundgruppens namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundgruppens nummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kund-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kund-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundnamn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasnamn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasens sökväg och namn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdelning, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdelning, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdelning, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdelning, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdelning, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdelning, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdelning, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdelning, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdelning, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdelning, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Ritningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externa ritningar</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, golv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventarier</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vägg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, fönster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Golvmetod, normal, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Golvmetod, normal, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Golvmetod, normal, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Golvmetod, normal, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Golvmetod, normal, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Golvmetod, normal, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Golvmetod, normal, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Golvmetod, normal, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Golvmetod, periodisk 1, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Golvmetod, periodisk 1, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Golvmetod, periodisk 2, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Golvmetod, periodisk 2, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Golvmetod, storstädning, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Golvmetod, storstädning, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Golvmetod, grundlig, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Golvmetod, grundlig, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Golvmetod, grundlig, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Golvmetod, grundlig, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Golvmetod, grundlig, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Golvmetod, grundlig, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Golvmetod, grundlig, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Golvmetod, grundlig, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Golvmetod, trim, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Golvmetod, trim, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Golvmetod, trim, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Golvmetod, trim, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Golvmetod, trim, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Golvmetod, trim, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Golvmetod, trim, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Golvmetod, trim, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, golv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventarier</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vägg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, fönster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, period 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, period 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kod 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kod 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kod 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kod 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kod 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kod 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kod, valfri</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildreferenser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkända inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptansprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Oavslutade inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Underkända inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygienprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygienprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygienprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekt på nivå</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parameter 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parameter 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parameter 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parameter 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parameter 1, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkod, period 1, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkod, period 2, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkod, period 3, text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbetsledare, period 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbetsledare, period 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbetsledare, period 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primärt team, period 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primärt team, period 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primärt team, period 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primärt team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primärt team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primärt team, storstädning</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, period 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, period 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, period 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, period 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tid, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tid, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tid, storstädning</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ej tilldelat arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ej tilldelat arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ej tilldelat arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP basmodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP yta</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP stora rutor</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP längd</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normala rutor</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP parameter 1, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP parameter 2, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP parameter 3, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP parameter 4, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP parameter 5, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP parameter 6, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP parameter 7, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP parameter 8, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP parameter 9, text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP små rutor</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP bredd</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Väggprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Väggyta</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fönsterprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbetsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primär arbetsplan, period 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primär arbetsplan, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primär arbetsplan, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primär arbetsplan, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primär arbetsplan, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primär arbetsplan, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primär arbetsplan, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primär arbetsplan, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primär arbetsplan, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primär arbetsplan, period 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primär arbetsplan, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primär arbetsplan, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primär arbetsplan, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primär arbetsplan, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primär arbetsplan, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primär arbetsplan, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primär arbetsplan, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primär arbetsplan, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primär arbetsplan, period 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primär arbetsplan, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primär arbetsplan, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primär arbetsplan, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primär arbetsplan, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primär arbetsplan, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primär arbetsplan, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primär arbetsplan, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primär arbetsplan, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primär arbetsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primär arbetsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primär arbetsplan, storstädning</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primär arbetsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primär arbetsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primär arbetsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primär arbetsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primär arbetsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primär arbetsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primär arbetsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primär arbetsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primär arbetsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primär arbetsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primär arbetsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primär arbetsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primär arbetsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primär arbetsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primär arbetsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbetsplaner, period 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbetsplaner, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbetsplaner, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbetsplaner, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbetsplaner, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbetsplaner, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbetsplaner, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbetsplaner, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbetsplaner, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbetsplaner, period 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbetsplaner, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbetsplaner, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbetsplaner, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbetsplaner, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbetsplaner, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbetsplaner, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbetsplaner, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbetsplaner, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbetsplaner, period 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbetsplaner, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbetsplaner, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbetsplaner, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbetsplaner, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbetsplaner, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbetsplaner, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbetsplaner, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbetsplaner, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbetsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbetsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbetsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbetsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbetsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbetsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbetsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbetsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbetsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbetsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbetsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbetsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbetsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbetsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbetsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
</context>
</TS>
