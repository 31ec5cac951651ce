<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>België</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Ierland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Noord-Ierland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Schotland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Engeland en Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>Z</translation>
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
        <translation>W</translation>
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
        <translation>Gem.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>vri</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>maa</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>zat</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>din</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>woe</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Zo</translation>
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
        <translation>Wo</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Om de 14 dagen</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Tussentijdse reiniging (periodiek 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Revisiereiniging (periodiek 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grondig (zwaar)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagen</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Tussentijds</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Toesl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halfjaarlijks (2 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Om de vier maanden (3 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Driemaandelijks (4 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Tweemaandelijks (6 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Om de dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Tweede periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Derde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventaris licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemengd: inventaris licht, vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ongelijk: inventaris grondig, vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventaris grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles grondig</translation>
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
        <translation>Lch</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mnd</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Tus</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Vjs</translation>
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
        <translation>Wk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Vloer: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventaris: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Om de andere dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Om het andere jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Om de andere maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Om de andere week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Om de vier maanden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Om de vier weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Om de vier jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Driemaandelijks</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Om de vijf jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Twee keer per dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Twee keer per maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Twee keer per week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Drie keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Om de drie dagen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Om de drie jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Om de zes weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Om de drie weken</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(uu:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(uu:)mm:ss</translation>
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
        <translation>uur</translation>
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
        <translation>Schoon</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Overig 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Overig 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Overig 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Buit</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kwal</translation>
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
        <translation>Raam</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Actief/inactief</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Oppervlakte, actief</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Oppervlakte, inactief</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Oppervlakte, productie gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Oppervlakte, productie gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Oppervlakte, productie gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Oppervlakte, werk gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Oppervlakte, werk gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Oppervlakte, werk gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Oppervlakte, werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Oppervlakte, werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Oppervlakte, werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Oppervlakte, bruto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Oppervlakte, verschil</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Oppervlakte, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Oppervlakte, netto totaal</translation>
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
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebouwverdieping-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebouwverdieping-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebouwverdieping-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Naam gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Nummer gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebouw-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebouw-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebouw-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebouwnaam</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebouwnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kosten, klantgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kosten, afdelingsgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kosten, object- en methodegebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kosten, werkplangebonden</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tijd, op oppervlakte gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tijd, incl. voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tijd, op object gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tijd, eenvoudig</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tijd, op trim gebaseerd</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Hoofdstukidentificatie</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Klantgroep-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Klantgroep-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Naam klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Nummer klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Klant-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Klant-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Klant-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenaam</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasepad en -naam</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Afdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Afd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Afdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Afd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Afdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Afd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Afdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Afd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Afdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Afd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Afdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Afd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Afdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Afd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Afdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Afd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Afdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Afd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Afdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Afd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tekeningstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe tekeningen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Factor, plafond</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Factor, vloer</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Factor, inventaris</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Factor, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Factor, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Factor, wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Factor, raam</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Vloermethode, normaal, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Vloermethode, normaal, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Vloermethode, normaal, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Vloermethode, normaal, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Vloermethode, normaal, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Vloermethode, normaal, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Vloermethode, normaal, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Vloermethode, normaal, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Vloermethode, periodiek 1, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Vloermethode, periodiek 1, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Vloermethode, periodiek 2, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Vloermethode, periodiek 2, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Vloermethode, grondig, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Vloermethode, grondig, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Vloermethode, grondig, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Vloermethode, grondig, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Vloermethode, grondig, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Vloermethode, grondig, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Vloermethode, grondig, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Vloermethode, grondig, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Vloermethode, trim, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Vloermethode, trim, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Vloermethode, trim, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Vloermethode, trim, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Vloermethode, trim, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Vloermethode, trim, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Vloermethode, trim, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Vloermethode, trim, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequentieprofiel, plafond</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequentieprofiel, vloer</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequentieprofiel, inventaris</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequentieprofiel, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequentieprofiel, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequentieprofiel, wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequentieprofiel, raam</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Inrichtingsniveau</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groepen A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groepen A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groepen A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groepen B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groepen B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groepen B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-code, willekeurig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Afbeeldingsverwijzingen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Goedgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptatiepercentage</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Aantal inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Onvoltooide inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafiek</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveauafbeeldingen</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Vergrendelstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiëneprofiel, primair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiëneprofiel, secundair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiëneprofiel, tertiair</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objecten op niveau</translation>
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
        <translation>Alt. programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmacode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmacode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmacode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Leidinggevenden, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Leidinggevenden, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Leidinggevenden, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primair team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primair team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primair team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primair team, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primair team, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primair team, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tijd, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tijd, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tijd, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tijd, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tijd, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tijd, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tijd, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tijd, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tijd, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tijd, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tijd, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tijd, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Niet toegewezen werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Niet toegewezen werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Niet toegewezen werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Uniek ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>RP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>RP aantal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>RP oppervlakte</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>RP omtrek</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>RP grote ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>RP lengte</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>RP normale ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>RP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>RP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>RP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>RP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>RP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>RP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>RP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>RP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>RP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>RP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>RP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>RP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>RP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>RP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>RP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>RP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>RP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>RP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>RP kleine ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>RP breedte</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandpercentage</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandoppervlak</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Raampercentage</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Werkstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primair werkplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primair werkplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primair werkplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primair werkplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primair werkplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primair werkplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primair werkplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primair werkplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primair werkplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primair werkplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primair werkplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primair werkplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primair werkplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primair werkplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primair werkplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primair werkplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primair werkplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primair werkplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primair werkplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primair werkplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primair werkplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primair werkplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primair werkplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primair werkplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primair werkplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primair werkplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primair werkplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primair werkplan, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primair werkplan, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primair werkplan, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primair werkplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primair werkplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primair werkplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primair werkplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primair werkplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primair werkplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primair werkplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primair werkplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primair werkplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primair werkplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primair werkplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primair werkplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primair werkplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primair werkplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primair werkplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Werkplannen, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Werkplannen, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Werkplannen, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Werkplannen, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Werkplannen, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Werkplannen, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Werkplannen, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Werkplannen, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Werkplannen, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Werkplannen, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Werkplannen, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Werkplannen, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Werkplannen, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Werkplannen, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Werkplannen, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Werkplannen, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Werkplannen, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Werkplannen, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Werkplannen, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Werkplannen, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Werkplannen, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Werkplannen, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Werkplannen, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Werkplannen, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Werkplannen, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Werkplannen, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Werkplannen, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Werkplannen, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Werkplannen, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Werkplannen, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Werkplannen, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Werkplannen, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Werkplannen, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Werkplannen, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Werkplannen, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Werkplannen, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Werkplannen, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Werkplannen, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Werkplannen, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Werkplannen, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Werkplannen, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Werkplannen, per. 3/PT4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
</context>
</TS>
