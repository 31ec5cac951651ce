<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>France</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Irlande du Nord</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Écosse</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Angleterre et pays de Galles</translation>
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
        <translation>M</translation>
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
        <translation>Moy.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Tous les quinze jours</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Nettoyage intermédiaire (périodique 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Nettoyage de révision (périodique 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>À fond (lourd)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>Quinzaine</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Légère</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Grand nettoyage</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>An</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Sol</translation>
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
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fen.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Semestriel (2 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Tous les quatre mois (3 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Trimestriel (4 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Bimestriel (6 fois par an)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Un jour sur deux</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Deuxième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Troisième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Quatrième période</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Tout léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventaire léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Mixte : inventaire léger, sol à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Sol léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Sol à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Inégal : inventaire à fond, sol léger</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventaire à fond</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Tout à fond</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>Qz</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lég</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Pér</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rév</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>NGé</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Fnd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>An</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Sol : </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventaire : </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Tous les deux jours</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Tous les deux ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Tous les deux mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Tous les quatre mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Toutes les quatre semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Tous les quatre ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Tous les cinq ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Deux fois par jour</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Deux fois par mois</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Deux fois par semaine</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Trois fois par an</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Tous les trois jours</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Tous les trois ans</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Toutes les six semaines</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Toutes les trois semaines</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Nett</translation>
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
        <translation>Autre 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Autre 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Autre 3</translation>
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
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Actif/inactif</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Surface, active</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Surface, inactive</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Surface, production moy., période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Surface, production moy., période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Surface, production moy., période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Surface, production, moyenne, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Surface, production, moyenne, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Surface, production, moyenne, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Surface, production, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Surface, production, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Surface, production, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Surface, production, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Surface, production, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Surface, production, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Surface, surface de travail, moyenne, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Surface, surface de travail, moyenne, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Surface, surface de travail, moyenne, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Surface, surface de travail, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Surface, surface de travail, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Surface, surface de travail, période 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Surface, travail moy., période 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Surface, travail moy., période 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Surface, travail moy., période 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Surface, travail, période 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Surface, travail, période 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Surface, travail, période 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Surface, brute</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Surface, différence</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Surface, nette</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Surface, nette totale</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Jeu de base</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>ID de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>ID et nom de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>ID ou numéro de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Nom de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Numéro de l'étage du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>ID du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>ID et nom du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>ID ou numéro du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Nom du bâtiment</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Numéro du bâtiment</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Calc. coûts, lié au client</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Calc. coûts, lié au département</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Calc. coûts, lié à l'objet et à la méthode</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Calc. coûts, lié au plan de travail</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Calc. temps, basé sur la surface</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Calc. temps, fréquence quotidienne sur la période 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Calc. temps, inclure périodique 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Calc. temps, inclure périodique 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Calc. temps, inclure grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Calc. temps, basé sur l'objet</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Calc. temps, simple</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Calc. temps, basé sur la retouche</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Identification du chapitre</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Coût, période 1, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Coût, période 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Coût, période 1, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Coût, période 2, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Coût, période 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Coût, période 2, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Coût, période 3, base</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Coût, période 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Coût, période 3, retouche</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Coût, périodique 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Coût, périodique 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Coût, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>ID du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>ID et nom du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Nom du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Numéro du groupe de clients</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>ID du client</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>ID et nom du client</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>ID ou numéro du client</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Numéro du client</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Chemin et nom de la base de données</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Département, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Dép. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Département, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Dép. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Département, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Dép. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Département, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Dép. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Département, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Dép. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Département, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Dép. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Département, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Dép. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Département, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Dép. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Département, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Dép. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Département, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Dép. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>État du dessin</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Dessins externes</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Facteur, plafond</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Facteur, sol</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Facteur, inventaire</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Facteur, travail extérieur</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Facteur, temps supplémentaire</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Facteur, mur</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Facteur, fenêtre</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Méthode de sol, normal, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Méthode de sol, normal, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Méthode de sol, normal, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Méthode de sol, normal, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Méthode de sol, normal, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Méthode de sol, normal, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Méthode de sol, normal, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Méthode de sol, normal, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Méthode de sol, périodique 1, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Méthode de sol, périodique 1, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Méthode de sol, périodique 2, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Méthode de sol, périodique 2, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Méthode de sol, grand nettoyage, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Méthode de sol, grand nettoyage, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Méthode de sol, à fond, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Méthode de sol, à fond, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Méthode de sol, à fond, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Méthode de sol, à fond, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Méthode de sol, à fond, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Méthode de sol, à fond, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Méthode de sol, à fond, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Méthode de sol, à fond, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Méthode de sol, retouche, méthode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Méthode de sol, retouche, méthode 1, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Méthode de sol, retouche, méthode 1, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Méthode de sol, retouche, méthode 1, période 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Méthode de sol, retouche, méthode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Méthode de sol, retouche, méthode 2, période 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Méthode de sol, retouche, méthode 2, période 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Méthode de sol, retouche, méthode 2, période 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Type de sol</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Profil de fréquence, plafond</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Profil de fréquence, sol</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Profil de fréquence, inventaire</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Profil de fréquence, travail extérieur</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Profil de fréquence, temps supplémentaire</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Profil de fréquence, mur</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Profil de fréquence, fenêtre</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Niveau d'ameublement</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groupes A, période 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groupes A, période 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groupes A, période 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groupes B, période 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groupes B, période 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groupes B, période 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Niveau d'hygiène</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Type de pièce hygiénique</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>Code ISO 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>Code ISO 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>Code ISO 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>Code ISO 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>Code ISO 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>Code ISO 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>Code ISO, quelconque</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Nombre d'images</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Références d'images</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Inspections acceptées</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Pourcentage d'acceptation</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Nombre d'inspections</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Inspections inachevées</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Inspections refusées</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Type de niveau</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Graphiques du niveau</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Images du niveau</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Verrouiller/déverrouiller</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>État de verrouillage</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>Profil d'hygiène NIR</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>Profil d'hygiène NIR, primaire</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>Profil d'hygiène NIR, secondaire</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>Profil d'hygiène NIR, tertiaire</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objets du niveau</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Paramètre 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Paramètre 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Paramètre 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Paramètre 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Paramètre 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Paramètre 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Paramètre 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Paramètre 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Paramètre 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Paramètre 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Paramètre 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Paramètre 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Paramètre 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Paramètre 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Paramètre 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Paramètre 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Paramètre 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Paramètre 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Paramètre 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Paramètre 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Paramètre 1, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Paramètre 10, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Paramètre 11, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Paramètre 12, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Paramètre 13, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Paramètre 14, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Paramètre 15, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Paramètre 16, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Paramètre 17, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Paramètre 18, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Paramètre 19, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Paramètre 2, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Paramètre 20, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Paramètre 3, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Paramètre 4, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Paramètre 5, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Paramètre 6, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Paramètre 7, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Paramètre 8, texte</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Paramètre 9, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Code de programme alt., période 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Code de programme alt., période 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Code de programme alt., période 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Code de programme, période 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Code de programme, période 1, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Code de programme, période 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Code de programme, période 2, texte</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Code de programme, période 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Code de programme, période 3, texte</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Profil de qualité</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Groupe de pièces</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Profil de service</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Superviseurs, période 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Superviseurs, période 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Superviseurs, période 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Équipe principale, période 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Équipe principale, période 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Équipe principale, période 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Équipe principale, périodique 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Équipe principale, périodique 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Équipe principale, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Équipes, période 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Équipes, période 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Équipes, période 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Temps, période 1, base</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Temps, période 1, total</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Temps, période 1, retouche</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Temps, période 2, base</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Temps, période 2, total</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Temps, période 2, retouche</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Temps, période 3, base</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Temps, période 3, total</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Temps, période 3, retouche</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Temps, périodique 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Temps, périodique 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Temps, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Travail non attribué, période 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Travail non attribué, période 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Travail non attribué, période 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>ID unique</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>PV modèle de base</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>PV quantité</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>PV surface</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>PV périmètre</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>PV grands carreaux</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>PV longueur</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>PV carreaux normaux</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>PV paramètre 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>PV paramètre 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>PV paramètre 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>PV paramètre 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>PV paramètre 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>PV paramètre 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>PV paramètre 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>PV paramètre 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>PV paramètre 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>PV paramètre 1, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>PV paramètre 2, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>PV paramètre 3, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>PV paramètre 4, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>PV paramètre 5, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>PV paramètre 6, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>PV paramètre 7, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>PV paramètre 8, texte</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>PV paramètre 9, texte</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>PV petits carreaux</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>PV largeur</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Pourcentage de mur</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Surface de mur</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Pourcentage de fenêtre</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>État du travail</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Plan de travail principal, période 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Plan de travail principal, période 1, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Plan de travail principal, période 1, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Plan de travail principal, période 1, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Plan de travail principal, période 1, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Plan de travail principal, période 1, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Plan de travail principal, période 1, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Plan de travail principal, période 1, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Plan de travail principal, période 1, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Plan de travail principal, période 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Plan de travail principal, période 2, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Plan de travail principal, période 2, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Plan de travail principal, période 2, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Plan de travail principal, période 2, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Plan de travail principal, période 2, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Plan de travail principal, période 2, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Plan de travail principal, période 2, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Plan de travail principal, période 2, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Plan de travail principal, période 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Plan de travail principal, période 3, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Plan de travail principal, période 3, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Plan de travail principal, période 3, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Plan de travail principal, période 3, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Plan de travail principal, période 3, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Plan de travail principal, période 3, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Plan de travail principal, période 3, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Plan de travail principal, période 3, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Plan de travail principal, périodique 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Plan de travail principal, périodique 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Plan de travail principal, grand nettoyage</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Plan de travail principal, pér. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Plan de travail principal, pér. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Plan de travail principal, pér. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Plan de travail principal, pér. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Plan de travail principal, pér. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Plan de travail principal, pér. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Plan de travail principal, pér. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Plan de travail principal, pér. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Plan de travail principal, pér. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Plan de travail principal, pér. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Plan de travail principal, pér. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Plan de travail principal, pér. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Plan de travail principal, pér. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Plan de travail principal, pér. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Plan de travail principal, pér. 3/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Plans de travail, période 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Plans de travail, période 1, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Plans de travail, période 1, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Plans de travail, période 1, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Plans de travail, période 1, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Plans de travail, période 1, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Plans de travail, période 1, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Plans de travail, période 1, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Plans de travail, période 1, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Plans de travail, période 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Plans de travail, période 2, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Plans de travail, période 2, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Plans de travail, période 2, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Plans de travail, période 2, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Plans de travail, période 2, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Plans de travail, période 2, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Plans de travail, période 2, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Plans de travail, période 2, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Plans de travail, période 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Plans de travail, période 3, retouche 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Plans de travail, période 3, retouche 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Plans de travail, période 3, retouche 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Plans de travail, période 3, retouche 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Plans de travail, période 3, retouche 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Plans de travail, période 3, retouche 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Plans de travail, période 3, retouche 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Plans de travail, période 3, retouche 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Plans de travail, pér. 1/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Plans de travail, pér. 1/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Plans de travail, pér. 1/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Plans de travail, pér. 1/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Plans de travail, pér. 1/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Plans de travail, pér. 2/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Plans de travail, pér. 2/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Plans de travail, pér. 2/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Plans de travail, pér. 2/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Plans de travail, pér. 2/TP4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Plans de travail, pér. 3/TP0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Plans de travail, pér. 3/TP1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Plans de travail, pér. 3/TP2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Plans de travail, pér. 3/TP3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Plans de travail, pér. 3/TP4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Retouche</translation>
    </message>
</context>
</TS>
