<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>_CalName_AUT</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Faroe Islands</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>France</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Northern Ireland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Scotland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England and Wales</translation>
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
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Avg.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>Wed</translation>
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
        <translation>Su</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>We</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Fortnightly</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Intermediate (periodic 1) cleaning</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Overhaul (periodic 2) cleaning</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Spring cleaning</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Heavy (thorough)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>Fortnight</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Overhaul</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Heavy</translation>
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
        <translation>Year</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Ceil.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Outd.</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Wind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Half-yearly (2 times a year)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Every four months (3 times a year)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Quarterly (4 times a year)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Bimonthly (6 times a year)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Alternate days</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Second period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Third period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fourth period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Light all</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventory light</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Mixed: light inventory, deep floor</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Floor light</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Deep floor</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Uneven: thorough inventory, light floor</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Thorough inventory</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>All thorough</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lt</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mth</translation>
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
        <translation>Ovh</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Spr</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Hvy</translation>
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
        <translation>Yr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Floor: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventory: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Every other day</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Every other year</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Every other month</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Every other week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Every fourth month</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Every fourth week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Every fourth year</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Every fifth year</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Twice daily</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Twice monthly</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Twice weekly</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Twice yearly</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Three times a year</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Every third day</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Every third year</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Every six weeks</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Every third week</translation>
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
        <translation>hrs</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Clean</translation>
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
        <translation>Other 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Other 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Other 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Outd</translation>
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
        <translation>Window</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Active/Inactive</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Area, active</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Area, inactive</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Area, production avg., period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Area, production avg., period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Area, production avg., period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Area, production, average, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Area, production, average, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Area, production, average, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Area, production, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Area, production, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Area, production, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Area, production, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Area, production, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Area, production, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Area, work area, average, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Area, work area, average, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Area, work area, average, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Area, work area, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Area, work area, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Area, work area, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Area, working avg., period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Area, working avg., period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Area, working avg., period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Area, working, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Area, working, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Area, working, period 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Area, gross</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Area, difference</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Area, net</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Area, total net</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basis set</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basis model</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Building floor ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Building floor ID and name</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Building floor ID or number</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Building floor name</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Building floor number</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Building ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Building ID and name</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Building ID or number</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Building name</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Building number</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Calc. costs, customer related</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Calc. costs, department related</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Calc. costs, object and method related</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Calc. costs, work plan related</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Calc. time, area based</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Calc. time, daily frequency on period 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Calc. time, daily frequency on period 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Calc. time, daily frequency on period 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Calc. time, include periodic 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Calc. time, include periodic 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Calc. time, include spring cleaning</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Calc. time, object based</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Calc. time, simple based</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Calc. time, trim based</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Chapter identification</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Cost, period 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Cost, period 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Cost, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Cost, period 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Cost, period 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Cost, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Cost, period 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Cost, period 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Cost, period 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Cost, periodic 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Cost, periodic 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Cost, spring cleaning</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Customer group ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Customer group ID and name</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Customer group name</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Customer group number</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Customer ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Customer ID and name</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Customer ID or number</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Customer number</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Database path and name</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Department, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Dept. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Department, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Dept. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Department, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Dept. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Department, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Dept. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Department, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Dept. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Department, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Dept. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Department, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Dept. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Department, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Dept. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Department, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Dept. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Department, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Dept. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Drawing state</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>External drawings</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Factor, ceiling</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Factor, floor</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Factor, inventory</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Factor, outdoor work</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Factor, supplementary time</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Factor, wall</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Factor, window</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Floor method, normal, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Floor method, normal, method 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Floor method, normal, method 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Floor method, normal, method 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Floor method, normal, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Floor method, normal, method 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Floor method, normal, method 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Floor method, normal, method 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Floor method, periodic 1, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Floor method, periodic 1, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Floor method, periodic 2, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Floor method, periodic 2, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Floor method, spring cleaning, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Floor method, spring cleaning, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Floor method, thorough, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Floor method, thorough, method 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Floor method, thorough, method 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Floor method, thorough, method 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Floor method, thorough, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Floor method, thorough, method 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Floor method, thorough, method 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Floor method, thorough, method 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Floor method, trim, method 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Floor method, trim, method 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Floor method, trim, method 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Floor method, trim, method 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Floor method, trim, method 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Floor method, trim, method 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Floor method, trim, method 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Floor method, trim, method 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Floor type</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequency profile, ceiling</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequency profile, floor</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequency profile, inventory</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequency profile, outdoor work</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequency profile, supplementary time</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequency profile, wall</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequency profile, window</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Furnishing level</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groups A, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groups A, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groups A, period 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groups B, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groups B, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groups B, period 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygienic level</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienic room type</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO code, any</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Image count</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Image references</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Accepted inspections</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptance percentage</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Inspection count</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Unfinished inspections</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Rejected inspections</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Level type</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Level graphics</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Level images</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lock/Unlock</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Lock state</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR hygiene profile</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR hygiene profile, primary</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR hygiene profile, secondary</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR hygiene profile, tertiary</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objects on level</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Persons</translation>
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
        <translation>Alt. program code, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. program code, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. program code, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Program code, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Program code, period 1, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Program code, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Program code, period 2, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Program code, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Program code, period 3, text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Quality profile</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Room group</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Service profile</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Supervisors, period 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Supervisors, period 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Supervisors, period 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primary team, period 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primary team, period 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primary team, period 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primary team, periodic 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primary team, periodic 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primary team, spring cleaning</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, period 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, period 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, period 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Time, period 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Time, period 1, total</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Time, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Time, period 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Time, period 2, total</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Time, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Time, period 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Time, period 3, total</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Time, period 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Time, periodic 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Time, periodic 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Time, spring cleaning</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Unassigned work, period 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Unassigned work, period 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Unassigned work, period 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unique ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>WP basis model</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>WP amount</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>WP area</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>WP circumference</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>WP large panes</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>WP length</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>WP normal panes</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>WP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>WP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>WP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>WP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>WP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>WP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>WP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>WP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>WP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>WP parameter 1, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>WP parameter 2, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>WP parameter 3, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>WP parameter 4, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>WP parameter 5, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>WP parameter 6, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>WP parameter 7, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>WP parameter 8, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>WP parameter 9, text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>WP small panes</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>WP width</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wall percentage</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wall space</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Window percentage</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Work state</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primary work plan, period 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primary work plan, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primary work plan, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primary work plan, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primary work plan, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primary work plan, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primary work plan, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primary work plan, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primary work plan, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primary work plan, period 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primary work plan, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primary work plan, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primary work plan, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primary work plan, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primary work plan, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primary work plan, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primary work plan, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primary work plan, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primary work plan, period 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primary work plan, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primary work plan, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primary work plan, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primary work plan, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primary work plan, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primary work plan, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primary work plan, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primary work plan, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primary work plan, periodic 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primary work plan, periodic 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primary work plan, spring cleaning</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primary work plan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primary work plan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primary work plan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primary work plan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primary work plan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primary work plan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primary work plan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primary work plan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primary work plan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primary work plan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primary work plan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primary work plan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primary work plan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primary work plan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primary work plan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Work plans, period 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Work plans, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Work plans, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Work plans, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Work plans, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Work plans, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Work plans, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Work plans, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Work plans, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Work plans, period 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Work plans, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Work plans, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Work plans, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Work plans, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Work plans, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Work plans, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Work plans, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Work plans, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Work plans, period 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Work plans, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Work plans, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Work plans, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Work plans, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Work plans, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Work plans, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Work plans, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Work plans, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Work plans, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Work plans, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Work plans, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Work plans, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Work plans, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Work plans, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Work plans, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Work plans, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Work plans, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Work plans, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Work plans, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Work plans, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Work plans, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Work plans, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Work plans, per. 3/PT4</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Thorough</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
</context>
</TS>
