<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østerrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Færøyene</translation>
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
        <translation>Grønland</translation>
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
        <translation>Italia</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nord-Irland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Sveits</translation>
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
        <translation>England og Wales</translation>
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
        <translation>A</translation>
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
        <translation>man</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tir</translation>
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
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lø</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sø</translation>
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
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellomrengjøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Ettersynsrengjøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dager</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellom</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Ettersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Uke</translation>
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
        <translation>Gulv</translation>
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
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Annenhver måned (6 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Annen periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjerde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alt lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar lett, gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujevnt: inventar grundig, gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundig</translation>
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
        <translation>Let</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Md</translation>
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
        <translation>Ett</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Hov</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Uk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Gulv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Annethvert år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Annenhver måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Annenhver uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Hvert fjerde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Hvert femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>To ganger daglig</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To ganger i måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To ganger i uken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Hver tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Hvert tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Hver sjette uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uke</translation>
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
        <translation>timer</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Rengj</translation>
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
        <translation>Annet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annet 3</translation>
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
        <translation>Vindu</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Areal, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Areal, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Areal, produksjon snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produksjon snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produksjon snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbeidsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbeidsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbeidsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbeid snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbeid snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbeid snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskjell</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetasje-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetasje-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetasje-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetasjenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetasjenummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Bygnings-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Bygnings-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kunderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelingsrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- og metoderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbeidsplanrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, arealbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens i periode 3</translation>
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
        <translation>Ber. tid, inkl. hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbasert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapittelidentifikasjon</translation>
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
        <translation>Kostnad, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, periode 3, trim</translation>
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
        <translation>Kostnad, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundegruppe-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundegruppe-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundegruppenavn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundegruppenummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunde-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunde-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenavn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasesti og -navn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, gulv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vegg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindu</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Gulvmetode, normal, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Gulvmetode, normal, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Gulvmetode, normal, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Gulvmetode, normal, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Gulvmetode, normal, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Gulvmetode, normal, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Gulvmetode, normal, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Gulvmetode, normal, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Gulvmetode, periodisk 1, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Gulvmetode, periodisk 1, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Gulvmetode, periodisk 2, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Gulvmetode, periodisk 2, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Gulvmetode, hovedrengjøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengjøring, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Gulvmetode, grundig, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Gulvmetode, grundig, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Gulvmetode, grundig, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Gulvmetode, grundig, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Gulvmetode, grundig, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Gulvmetode, grundig, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Gulvmetode, grundig, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Gulvmetode, grundig, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Gulvmetode, trim, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Gulvmetode, trim, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Gulvmetode, trim, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Gulvmetode, trim, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Gulvmetode, trim, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Gulvmetode, trim, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Gulvmetode, trim, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Gulvmetode, trim, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, gulv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vegg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindu</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kode 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kode 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kode 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kode 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kode 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kode 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kode, hvilken som helst</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikasjon</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antall bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildereferanser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkjente inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Akseptprosent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antall inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Uferdige inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Avviste inspeksjoner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås opp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygieneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygieneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygieneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på nivå</translation>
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
        <translation>Parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbeidsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbeidsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbeidsledere, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primært team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primært team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primært team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primært team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primært team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primært team, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, periode 3, trim</translation>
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
        <translation>Tid, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antall</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruter</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP lengde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruter</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>VP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>VP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>VP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>VP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>VP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>VP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>VP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>VP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>VP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>VP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>VP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>VP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>VP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>VP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>VP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>VP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>VP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>VP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>VP små ruter</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbeidsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbeidsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbeidsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbeidsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbeidsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbeidsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbeidsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbeidsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbeidsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbeidsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbeidsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbeidsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbeidsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbeidsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbeidsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbeidsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbeidsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbeidsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbeidsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbeidsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbeidsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbeidsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbeidsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbeidsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbeidsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbeidsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbeidsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbeidsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbeidsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbeidsplan, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbeidsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbeidsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbeidsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbeidsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbeidsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbeidsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbeidsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbeidsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbeidsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbeidsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbeidsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbeidsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbeidsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbeidsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbeidsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeidsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeidsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeidsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeidsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeidsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeidsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeidsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeidsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeidsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeidsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeidsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeidsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeidsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeidsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeidsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeidsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeidsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeidsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeidsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeidsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeidsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeidsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeidsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeidsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeidsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeidsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeidsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeidsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeidsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeidsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeidsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeidsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeidsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeidsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeidsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeidsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeidsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeidsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeidsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeidsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeidsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeidsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
</context>
</TS>
