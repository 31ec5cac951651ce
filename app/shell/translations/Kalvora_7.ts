<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Deutschland</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norwegen</translation>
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
        <translation>Schottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England und Wales</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>F</translation>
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
        <translation>Mittel</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>Don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>So</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Alle 14 Tage</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Zwischenreinigung (periodisch 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Überholungsreinigung (periodisch 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Gründlich (schwer)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Überholung</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Zuschl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fenst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halbjährlich (2-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Alle vier Monate (3-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Vierteljährlich (4-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Zweimonatlich (6-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Zweite Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Dritte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemischt: Inventar leicht, Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ungleich: Inventar gründlich, Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles gründlich</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14T</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lei</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Zwi</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Übh</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Grd</translation>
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
        <translation>Wo</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jhr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Boden: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Jedes zweite Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Jeden zweiten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Jede zweite Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Jeden vierten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Jede vierte Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Alle vier Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Alle fünf Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Zweimal täglich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Zweimal pro Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Zweimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Dreimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Jeden dritten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Alle drei Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Alle sechs Wochen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Jede dritte Woche</translation>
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
        <translation>Std.</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>Min.</translation>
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
        <translation>Reinig</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Masch</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Sonst. 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Sonst. 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Sonst. 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Auß</translation>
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
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/Inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Fläche, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Fläche, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Fläche, Produktion Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Fläche, Produktion Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Fläche, Produktion Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Fläche, Arbeit Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Fläche, Arbeit Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Fläche, Arbeit Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Fläche, Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Fläche, Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Fläche, Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Fläche, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Fläche, Differenz</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Fläche, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Fläche, netto gesamt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebäudeetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebäudeetage-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebäudeetage-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Gebäudeetagenname</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Gebäudeetagennummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebäude-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebäude-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebäude-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebäudename</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebäudenummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. Kosten, kundenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. Kosten, abteilungsbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. Kosten, objekt- und methodenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. Kosten, arbeitsplanbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. Zeit, flächenbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. Zeit, inkl. Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. Zeit, objektbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. Zeit, einfach</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. Zeit, trimbasiert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelkennung</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundengruppen-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundengruppen-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundengruppenname</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundengruppennummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunden-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunden-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Datenbankpfad und -name</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Abteilung, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Abt. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Abteilung, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Abt. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Abteilung, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Abt. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Abteilung, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Abt. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Abteilung, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Abt. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Abteilung, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Abt. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Abteilung, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Abt. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Abteilung, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Abt. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Abteilung, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Abt. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Abteilung, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Abt. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Zeichnungsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe Zeichnungen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, Decke</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, Boden</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, Inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, Wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, Fenster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Bodenmethode, normal, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Bodenmethode, normal, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Bodenmethode, periodisch 1, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Bodenmethode, periodisch 1, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Bodenmethode, periodisch 2, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Bodenmethode, periodisch 2, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Bodenmethode, Grundreinigung, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Bodenmethode, Grundreinigung, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Bodenmethode, gründlich, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Bodenmethode, gründlich, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Bodenmethode, Trim, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Bodenmethode, Trim, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequenzprofil, Decke</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequenzprofil, Boden</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequenzprofil, Inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequenzprofil, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequenzprofil, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequenzprofil, Wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequenzprofil, Fenster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möblierungsgrad</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Gruppen A, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Gruppen A, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Gruppen A, Periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Gruppen B, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Gruppen B, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Gruppen B, Periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygieneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-Code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-Code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-Code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-Code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-Code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-Code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-Code, beliebig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildverweise</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Angenommene Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Annahmequote</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Anzahl Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Unvollendete Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Abgelehnte Inspektionen</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Ebenentyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Ebenengrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Ebenenbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Sperren/Entsperren</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Sperrstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-Hygieneprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-Hygieneprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-Hygieneprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekte auf Ebene</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personen</translation>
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
        <translation>Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmcode, Periode 1, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmcode, Periode 2, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmcode, Periode 3, Text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Vorarbeiter, Periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Vorarbeiter, Periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Vorarbeiter, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primäres Team, Periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primäres Team, Periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primäres Team, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primäres Team, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primäres Team, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primäres Team, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, Periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, Periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, Periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Zeit, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Zeit, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Zeit, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Zeit, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Zeit, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Zeit, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Zeit, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Zeit, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Zeit, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Zeit, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Zeit, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Zeit, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Nicht zugewiesene Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Nicht zugewiesene Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Nicht zugewiesene Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP Basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP Anzahl</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP Fläche</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP Umfang</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP große Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP Länge</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normale Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP Parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP Parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP Parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP Parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP Parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP Parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP Parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP Parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP Parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP kleine Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP Breite</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandanteil</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fensteranteil</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeitsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primärer Arbeitsplan, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primärer Arbeitsplan, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primärer Arbeitsplan, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primärer Arbeitsplan, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primärer Arbeitsplan, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primärer Arbeitsplan, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeitspläne, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeitspläne, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeitspläne, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeitspläne, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeitspläne, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeitspläne, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeitspläne, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeitspläne, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeitspläne, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeitspläne, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeitspläne, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeitspläne, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeitspläne, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeitspläne, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeitspläne, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeitspläne, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeitspläne, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeitspläne, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeitspläne, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeitspläne, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeitspläne, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeitspläne, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeitspläne, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeitspläne, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeitspläne, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeitspläne, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeitspläne, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeitspläne, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeitspläne, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeitspläne, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeitspläne, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeitspläne, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeitspläne, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeitspläne, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeitspläne, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeitspläne, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeitspläne, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeitspläne, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeitspläne, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeitspläne, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeitspläne, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeitspläne, Per. 3/PT4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
</context>
</TS>
