<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Amount: %1	Shifts: %2	Shifts+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Deleting:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Recalculating:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Total: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT Dependency(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 marked object(s)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (plantype independent)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> No TabCon Driver found ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> No Tablet connected ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> No WinTab32 Driver found ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 items selected]</translation>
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
        <translation>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [Included]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [Not Incl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"No work" days</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% time-difference between furnish levels.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (No Time)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Estimated time: %2    Remaining time: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sec.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sec.)      Estimated total time:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  Departments</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  Work Plans</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/sek.)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Amount: %2 Time: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 Free text part(s) were found and deleted.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 Lazy user(s) were found and executed.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 Note part(s) were found and deleted.</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inactive]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Locked]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [New]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 bytes received out of %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 department(s) corrected</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 hours per week&#13;
(System Options)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 level(s) kept their index: it is used in their list already.</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² per hour</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/hour</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, Period %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/hour</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (unchanged)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 sums %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' is not a valid number</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' is not known</translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Date&#13;
%2: Time&#13;
%3: Name</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantype %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Access Levels...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Active Plantype</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Add  ...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;All Rounds</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Allow Level Changes</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>&amp;Assignment ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Average Daily Time/Costs</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basis Models ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>&amp;Basis Sets ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Calculate Areas</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>&amp;Calendar Definitions ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Ceiling</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Change Customerdatabase ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>&amp;Change Password ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Customer</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>&amp;Customerdatabase Folder ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danish</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>&amp;Data Properties</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Database and System Options ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>&amp;Default Options</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>&amp;Departments</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Drawing Mode</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>&amp;Enable/disable selected layer(s)</translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Endcalculation ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Export ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Full-time equivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>&amp;Find ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Floor</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formulas ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Frame On/Off</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;French</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Frequency Profiles</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Frequency Profiles ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heap Status</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Hours</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instructions ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventory</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invert Selection</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investments ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Lock / Unlock Level</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Log on as Other User ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (Detailed User Guide) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materials ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Methods ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Next Room</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norwegian</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Object Sets ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objects ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Options ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Outdoor Tasks</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Pan Mode</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Period Definitions ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>&amp;Personel</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portuguese</translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Previous Room</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Print ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>&amp;Print Screen</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Program Folder ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>&amp;Quality Control</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>&amp;Quality Profiles</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>&amp;Quality Profiles ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Recalculate ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Remote Guest</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Report Generator ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>&amp;Reset Calibration</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>&amp;Reset Fixpoint</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultfields ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>&amp;Retrieve Defaults</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Room Groups</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Room Groups ...</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>&amp;Room Info</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Selection Mode</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;Send E-mail ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>&amp;Service Profiles</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>&amp;Service Profiles ...</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>&amp;Set Calibration</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>&amp;Set Fixpoint</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Several Rounds</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Sheets</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>&amp;Subtract Area</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>&amp;Supplementary Tasks</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Swedish</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;System Options ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>&amp;Time Table</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;User Administration ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>&amp;Userdatabase Folder ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wall</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Weekplanning ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoom Mode</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' is not a valid date and time</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'No cleaning'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Period %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Period 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Period 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Period 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Cleaning Time /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspection /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Machine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Other work, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Other work, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Other work, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Outdoor work /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Quality inspec. /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Service Time /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Technical Time /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Window clean. /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) Selected elements</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) Selected elements</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(If any)  Specific workplan(s)/department(s)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(If any) Specific selection, type 1 - Change report name on report?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(If any) Specific selection, type 2 - Change report name on report?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(No Time)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Originally based on time)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Some)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Write down, search, check &amp; correct)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 times a year</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 weeks</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 times a year</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 weeks</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 times a year</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 weeks</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 times a year</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Browse for more ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Default user &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; No basisset assigned &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; No connection &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; No objectset assigned &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; None existing &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; The object do not exists! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Browse for more ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Working Area  /  Working Time</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>A database with the same name already exists, try another name.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>About Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Acc. Levels</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Accept only one drawn "room" per registration.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptance Range</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Accepted Without Inspection</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Access Level</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Access Level Definitions</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Access info:</translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Access level information for current user:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Access level:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Access to online update:	Level 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Accomplished</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Accomplished - No colliding id's were found.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Action......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Active %1</translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Active Area</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Active Rooms</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Active end date</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Active level</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Active period</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Actual days/weeks/months calc</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Actual period</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Actual period alternative program id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Actual period alternative program name</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Actual period average daily cost basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Actual period average daily cost total</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Actual period average daily cost trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Actual period average daily time basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Actual period average daily time total</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Actual period average daily time trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Actual period normal methode 1 Name</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Actual period normal methode 1 id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Actual period normal methode 2 id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Actual period normal methode 2 name</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Actual period program Code</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Actual period program id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Actual period program name</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Actual period thorough method 1 id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Actual period thorough method 1 name</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Actual period thorough method 2 id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Actual period thorough method 2 name</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Actual period trim method 1 Name</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Actual period trim method 1 id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Actual period trim method 2 id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Actual period trim method 2 name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Add Child</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Add Free Text Line To Selected</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Add Methods To Multiple Selected Objects</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Add Note Line To Selected</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Add Risc Points</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Add branch</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Add build.grp.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Add build.part</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Add building</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Add changes to the database.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Add country</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Add cust.grp.</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Add cust.part</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Add customer</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Add floor</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Add flr.grp.</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Add flr.part</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Add free text</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Add method</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Add methods to multiple selected objects</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Add object</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Add region</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Add space</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Add space grp.</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Add space part</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Adding Room</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Additional Info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Additional Requirement</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Additional Requirements</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Administration Tools</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Adresses-tab visible?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>All </source>
        <translation>All </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>All Available</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>All Periods</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>All Plantypes</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>All assigned to workplans.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>All available work</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>All avg.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>All data will be lost, are you sure you want to delete?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>All levels?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>All periods</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>All plantypes</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>All selected customers</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>All selected levels</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>All worktypes</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allocated: %1   Free:%2</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt P3</translation>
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
        <translation>Alt. Pgm.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. or pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Alt. program</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Alt. program %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Alt. programcodes (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Alt. programcodes (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Alt. programcodes (P3: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. programcodes, Period %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternate Period 1 Programs</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternate Period 2 Programs</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternate Period 3 Programs</translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternate SQL User-DB Name</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternate program code, period %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternativ Id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativ name</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternative level names</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Always round down</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Always round down (min.1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Always round up</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Amount of days</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Amount used</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>And one more time. All data will be lost, are you sure you want to delete?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Angle: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Apply correction to following informations</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Applying changes ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Are you sure that "Kalvoras" Main Form settings?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Are you sure that ALL form settings should be deleted from The Registration Database?</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Are you sure that you want do search (and expand) on ALL customers?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Are you sure that you want expand ALL customers?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Are you sure that you want to delete the texts from the selected object(s)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Are you sure that you want to delete this Period Profile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Are you sure that you want to delete this adress?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Are you sure that you want to delete this calendar?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Are you sure that you want to delete this ceiling element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Are you sure that you want to delete this contact?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Are you sure that you want to delete this digitizer profile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Are you sure that you want to delete this floor element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Are you sure that you want to delete this group?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Are you sure that you want to delete this inventory element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Are you sure that you want to delete this method?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Are you sure that you want to delete this object&#13;
and its connected elements?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Are you sure that you want to delete this outdoor element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Are you sure that you want to delete this supplementary time element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Are you sure that you want to delete this undefined element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Are you sure that you want to delete this user?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Are you sure that you want to delete this wall element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Are you sure that you want to delete this window element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Are you sure that you want to load other user's option settings?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Are you sure that you want to move this object&#13;
and its connected elements?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Are you sure that you want to print this screen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Are you sure that you want to repair the customer-database?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Are you sure that you want to repair the user-database?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Are you sure that you want to reset all option setup to default?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Are you sure that you want to reset the displayed years workday values to calendar day values?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Are you sure that you want to reset the text anchor on the selected object(s)?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Are you sure that you want to reset workstate for all customer related levels?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Are you sure you want to create room drawings &#13;
from DXF layer:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Are you sure you want to reload current selected file?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Are you sure, that you want to change the worktype connection for all selected methods?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Are you sure, that you want to change the worktype connection for all selected objects?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Area (%1)</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Area Planning</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Area Planning / Work Assignment</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Area and Time columns</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Area based</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Area based calculation data, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Area based w/time</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Area brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Area details</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Area netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Area total</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Area view</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Area+</translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Area-/Simple Calc.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Area-based data representation.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Area-based time data</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Area/Circumf.</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Area/Prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Area/Prod./Avg.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Area/Product.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Area/Product.(Avg.Daily)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Area/Work.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Area/Work./Avg.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Area/Working</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Area/Working(Avg.Daily)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Areabased factor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Arrow cursor</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Ask on invalid connection</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Ass. Basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Ass. Trim</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Assign Hygienic Roomtype:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Assign NIR Profile:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Assign Room Group:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Assign Selected Workplan(s)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Assign Symbol</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Assign To Grouping A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Assign To Grouping B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Assign Work</translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Assign basismodel:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Assign department:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Assign multiple symbols...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Assign quality profile:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Assign selected 'room(s)' to active workplan.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Assign selected grid to the rooms clicked on by the brush.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Assign selected symbol to a room</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Assign serviceprofile:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Assign to all object-/worktypes</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Assign work</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Assign workplan:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Assigned / Planned Work</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Assigned building floors:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Assigned buildings:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Assigned cost groups</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Assigned rooms total area:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Assigned rooms total circumference:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Assigned rooms total height:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Assigned rooms total volume:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Assigned rooms total wallspace:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Assigned totally:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Assigned with time:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Assigned work</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Assigned workplans</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Assigned:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Assigning</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Assignment Error!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>Assistant ID</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Assistant Name</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistant(s)</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>At most %1 items can be marked.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentication:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Auto create</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Auto inspect</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Auto sum</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Autoincrement Index Found</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automated</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatic Log-in</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatic Log-in:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Automatic accept overwriting a previous written file  -  Warning ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Automatic fill our requirement default value, when inspection of room is done.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Automatic generate a name for selected period profile.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatic log-in activated...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Automatic suggest an door no. on creation.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Automatic suggest an id on creation of rooms.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Automatically accept 'delete' actions...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Automatically accept 'drag and drop' actions...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Automatically get all the connected methods.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Automatically get the 'standard methods'.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Automatically select new room after drawing</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automation, Other.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automation, other</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Aver daily time</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Average Calc.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Average Daily Costs</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Average daily cost</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Average daily costs</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Average daily costs_Short</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Average daily production area</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Average daily time</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Average daily time/costs</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Average daily working area</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Average daily working area, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Average daily working area, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Avg.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Avg. %1/hour</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Avg. %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Avg. Active %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Avg. Total %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Avg. daily time</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Avg. production</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Awaiting results</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axis, Grids and Guidelines</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Back color</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Backup amounts</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Backup sets</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Basic round</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>Basis &amp;Models</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basis Model</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basis Model(s)</translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basis Models</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basis Set</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Basis Set conn.</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basis Sets</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basis model</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basis models</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basis work</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis/Shift work</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/Trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Basismodel area-based data representation.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Basismodel conversion file:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basismodel object-based data representation.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Basismodel simple-based data representation.</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basismodels</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basismodels recalculated.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud Rate</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Behind</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Bldg.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Bldg.Sh.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Bldg.Sh.+</translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Blending (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Blending functionality</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Bold single</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Both basis and trim work</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Building Floors</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Building Group</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Building ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Building Name</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Building Part</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Building floor shifts</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Building floor shifts (+ down)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Building floors</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Building group</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Building number</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Building part</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Building shifts</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Building shifts (+ return)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Buildings, floors and rooms</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>But switched OFF on level!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Bypass checking for running application</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - Axis, Grids and Guidelines.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - Gridtype headers</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD Drawing</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD Drawing:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD Options</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD Options.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD options</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD options (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>CEILING</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Calc. And Draw Details</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Calculate Accumulated Parameters...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Calculate Accumulated Sums...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Calculate Accumulated Sums... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calculate Areas On / Off (Professional / Draft)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Calculate Scale</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Calculate following plantype(s)</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Calculate length: Set 1st point ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Calculate length: Set next point ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calculate level when changed and saved.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Calculate new scale: Set 1st point ... (on the digitizer)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Calculate new scale: Set 2nd point ... (on the digitizer)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Calculate object as area-based</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Calculate objects as area-based time</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Calculation - Other</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Calculation - Production</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Calculation data</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Calculation factor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Calculation of common area are ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Calculation options</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Calendar days</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Calibration: Set 1st point ... (on the digitizer)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Calibration: Set 2nd point ... (on the digitizer)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Can not move the selected level. Has the same User ID as another under "New Parent".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Can't insert sheet reference!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Cannot back up the database to %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Cannot create file "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Cannot open file "%1". %2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Cannot write the file. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps lock: ON</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Cei</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Cei.</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Cei.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Cei.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Ceiling Set</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Ceiling id</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Ceiling method</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Ceiling name</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Ceiling types &amp; methods, including ceiling based inventory</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cell place outside the sheet: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeters</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Change Background</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Change Color(s) A&amp;utomatically</translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Change Connection Info</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Change Customerdatabase</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Change Directory</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Change ISO Codes</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Change Pass&amp;word</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Change Plantype Connection (Be aware)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Change Tabsheet Position to...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Change Tabsheet Style to...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Change Time &amp;Format</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Change Time Format</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Change User&amp;database ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Change User-database</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Change User-database (Current: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Change User-database (Server)  (Current: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Change Worktype (On Selected Objects)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Change Worktype (On Slelected Methods)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Change background</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Change customer database location</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Change folder:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Change font</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Change font...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Change format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Change incorrect programcodes?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Change names</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Change object relations</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Change or Create a New Customerdatabase</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Change show mode</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Change the User Index</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Change the calendar year.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Change time format (settings can be changed in usersettings)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Change timeformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Change to ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Change user database location</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Changes Made</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Changing drawing area(s) ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Changing drawing quality ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Changing infos will affect all customer related levels!&#13;
Is that correct?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Check for Unique indexes</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Check/correct for "Unique indexes" on levels</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Checking data...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Checking for unique indexes</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Checking website for updates.  Please wait...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Checkmark(s)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Checkmark(s) needed for acceptance.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Checkmarks</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Chose an action to handle the insertion of the element:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Circ.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Circ.+</translation>
    </message>
    <message>
        <source>Circumf.</source>
        <translation>Circumf.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Circumference based</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Circumference based w/time</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Clean.days</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Clean.days, act.per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Clean.days, period 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Clean.days, period 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Clean.days, period 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Cleaning Areal</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Cleaning Days</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Cleaning Round</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Cleaning days</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Cleaning technical supplementary percentage</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Cleaning, Technical, Machine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Clear Workstate</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Clear Workstate (Customer and all sub levels)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Clear Workstate (incl. sub levels)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Clear all selected</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Clear search results</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Close the Kalvora</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Close the form</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Close the selected digitizer profile</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - Centi minutes</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Col width</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Col width...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Color Assignment (Automatic)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Color On/Off</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Color Range - From Selected To Bottom Item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Color Range - From Top Item To Bottom Item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Color Range - From Top Item To Selected</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Colors (F/B)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Column count</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Column count...</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Column(s)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Column(s):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Com Port</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Comma count</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Comma separated files (*.csv);;All files (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Comment/Link</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Comment/Note</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>CommentField</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Comments &amp; Notes</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Comments and notes</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Common area calculation</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Common area is calculated on:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Confirm to save the changes to the properties?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Connected levels:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Connection properties</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Connections between basismodel methods and floor.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contact %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Contact Data</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Contact Types</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Contact names</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Contact your product service and restart the program.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Contact-tab visible?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Continue Dra&amp;wing</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Convert From File</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Copy (and overwrite) doornumber</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Copy - Marked text in PDF-reader can be copied to clipboard.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Copy Drawing To Level</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Copy Methods From PlanType %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Copy Object Details From Another Basismodel</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copy Object Details From This Basismodel</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Copy Object Details From Workplan</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Copy PlanTypes</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copy To Clipboard</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Copy following informations</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Copy frequencies</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Copy info to the following plantype(s)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Copy plantype info</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Copy selected</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Copy selected frequencies to all other frequency columns</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Copy selected levels id to (door)number</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Copy selected time data to all other time columns</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Copy selected to frequency column</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Copy selected to time column %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>Copying database, this may take several minutes.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copying... (Press Esc to cancel)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Correct info on following plantype(s)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Correct service info on corrention</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Cost details</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Cost groups</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Cost per hour for current customers "Cost Group %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Cost per hour for current departments "Cost Group %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Cost per hour for current workplans "Cost Group %1"</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Cost, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Cost, total</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Cost, trim</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Cost/hour</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Cost/round</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Cost/year</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Costs per 2 weeks</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Costs per 2 weeks_Short</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Costs per 3 weeks</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Costs per 3 weeks_Short</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Costs per 4 weeks</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Costs per 4 weeks_Short</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Costs per cleaningday</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Costs per cleaningday_Short</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Costs per half year</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Costs per half year_Short</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Costs per month</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Costs per month_Short</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Costs per period</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Costs per period_Short</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Costs per quarter year</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Costs per quarter year_Short</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Costs per week</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Costs per week_Short</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Costs per year</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Costs per year_Short</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Costs, split on periods, object- and worktype</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Could not connect to web-server...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Count All Dublets</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Count Dublets Of Selected Unique ID</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Counted at this point</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Counter:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Create a new database</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Create new Adress</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Create new Contact</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Create new Object</translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Create new room</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Create rooms with drawing from active DXF layer with "closed polylines"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>CreateNewLevel</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Creating Rooms from DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Creating a new folder</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Creating customer record from default data...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Cross cursor</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts output flow control</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Curr. factor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Current DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Current DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Current area</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Current basis model set:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Current connection to digitizer:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Current location:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Current object</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Current selected customer</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Current selected level</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Current set:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Current status</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Current userdatabase information:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Customer Bound</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Customer Correction Center</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Customer Group</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Customer ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Customer Options</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Customer Part</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Customer Search</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Customer are missing needed connections</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Customer database information file does not exist!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Customer database:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Customer group</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Customer number</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Customer part</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Customer related</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Customer related ISO-code names</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Customer related contact names</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Customer related costs</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Cut not copy a file, try again.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Cutting... (Press Esc to cancel)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>D&amp;rawing</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>D&amp;utch</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>DEFAULT SETTINGS</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>DELETING</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>DELETING BACKGROUND GRAPHICS FILE</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>DELETING MAINTREE MARKED RELATED GRAPHICS</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF drawing (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Danish long date</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Danish short date</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Darken selected levels while grid is on.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Data Repair</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Data connection</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Data connection - Select a customer database...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Data connection - Select a server...</translation>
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
        <translation>Data in directory:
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
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data is calculated as m²-based data.</translation>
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
        <translation>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Database Dates</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Database Object Information</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Database Options - Contacts.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Database Options - Furnish levels.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Database Options - ISO codes.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Database Options - Symbol Layers.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Database Options.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Database Repair Tool</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Database management</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Database options</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databases on other servers can't be deleted.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Date id  (ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Date mask</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Date: #1   Time: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Day(s)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Days per year</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Days per. year</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Decimal number default</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decimeters</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Default &amp;Customer Options ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Default &amp;User Options ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Default Font List</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Default Value</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Default checkmark(s):</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Default object-/worktypes</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Default room texts</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Default selected value:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Default work assingment</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Default:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Defaults for this page</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Defaults to all pages</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Defined On Workplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Delete %1 in %2 folder(s)?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Delete ALL drawing data on selected room(s)</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Delete ALL found files</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Delete All Formsettings (Placement etc.)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Delete Drawing</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Delete Last Point</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Delete Section</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Delete Specific Note Line From Selected</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Delete all objects of the %1 marked levels? This cannot be undone.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Delete comment information</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Delete connection to picture.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Delete current selected Adress</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Delete current selected Contact</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Delete current selected object</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Delete database(es)</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Delete free text information</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Delete invalid connections</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Delete last point</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Delete lines from the selected room(s)</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Delete selected file</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Delete sheet</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Delete specific free drawing text line from selected</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Delete text from selected room(s)</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Deleting Marked Graphics</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Deleting object?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Deleting selected</translation>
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
        <translation>Department</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Department %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Department A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Department A ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Department A Name</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Department B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Department B ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Department B Name</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Department C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Department C ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Department C Name</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Department D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Department D ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Department D Name</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Department E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Department E ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Department E Name</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Department F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Department F ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Department F Name</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Department G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Department G ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Department G Name</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Department H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Department H ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Department H Name</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Department I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Department I ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Department I Name</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Department J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Department J ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Department J Name</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Department Selection</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Department Type Name Settings</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Department adding</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Department connection</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Department data</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Department factor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Department factors</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Department procentage</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Department related costs</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Department, Type %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Departments, Type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Description is equal to program code</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Descriptions............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detail reg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Details  [%1 Marked]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Dev. options</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>Deve&amp;loper</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Developer related options</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Difference attention !!
The frequency differs from the serviceprofile setting.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Difference attention !!
The program differs from the serviceprofile setting.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Difference attention !!
The quality profile differs from the serviceprofile setting.</translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer Active / ON</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizer Settings</translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Digitizer button assigning</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizer profile ID-number</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizer profile name (dobble-click to select a standard digitizer profile)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer settings</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensions (Area etc.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Directory or database exists!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Disabled, no syncronization</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Disables the blending on "slow" computers.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Display Format</translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Display the room texts (On/Off)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Displayed time format.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Displayed time/costs formats</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Distribution &amp;Key ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>Do NOT copy to locked levels!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Do NOT recalculate locked levels!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Do NOT recall on locked levels!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Do not automatically connect any methods.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Do std. trimwork</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Do you want to apply changes to the marked rooms?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Do you want to assign symbols to all marked rooms?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Do you want to change %1 marked object(s) to: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Do you want to recalculate area(s) of marked object(s)?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Do you want to reset password for the current selected user?
&#13;The password will be %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Do you want to start operation 'Find lazy users' ?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>Do&amp;wnload ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Dock</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Dock Beside Main Tree</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Dock Left Of Drawing</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Dock Right Of Drawing</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Dock again</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Don't include methods</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Don't recalulate</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Don't run selection</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Don't save category informations.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Don't save changes.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Don't save object</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Don't save supplementary time informations.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Don't show any warning</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Don't show this message again.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Don't use any trim calculation on customer</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Done...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Door no</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Double line</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Download NOT OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Download OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Download?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Downloading file %1 of %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Downloading file: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Draw &amp;Lines</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Draw &amp;Walls</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Drawing Tools</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Drawing format</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Drawing name:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Drawing properties</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Drawing related text</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Drawing(s) present</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Drawing/Legend</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr output flow control</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr input flow control</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>E&amp;xport To Excel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>ERROR! - Column already used!</translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>EXPAND ALL</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>Ec&amp;onomy</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Economy:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Edit Grid</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Edit Instructions</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Edit Period Profile </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Edit Section</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Edit Sheet</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Edit grid</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Edit object method</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Edit object method time</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Edit sheet</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Empty string</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Enable The Possibility To Change "Input Type"</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Enable compression for smaller files (time-consuming)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Enable sample taking while inspecting a space, using this additional requirement.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Enablility</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Endcalculation</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Endcalculation   (%1  %2)  [Active Plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Endcalculation factor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Englich long date</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Englich short date</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Enter search text here...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Error accessing data set</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Error asigning data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Error calculate departments times</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Error changing Alternate SQL User-DB Name!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Error color, general errors in input/output</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Error completing job</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Error creating directory!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Error destroying all lists</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Error finding Sample levels Scheme</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Error importing.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Error in ProgramInfo!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Error in calculated length</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Error in scale</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Error in section</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Error in size selection</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Error in zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Error info...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Error loading data, with message:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Error loading list!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Error reading Drawing with message:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Error recalculating levels.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Error recalculating workplans.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Error saving times</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Error translating the code!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Error undoing!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Error updating Area totals</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Error updating report %1
&#13;Error message: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Error updating the system reports!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Error!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Errors Found</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Errors Found And Corrected</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Even planning, all</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Even planning, selected</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Every 14th day</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Every 2nd day</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Every 2nd period</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Every 3rd period</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Every 4th period</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Ex</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Exclude workplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Expires at:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Export CAD Options</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Export CAD Options...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Export CAD options</translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Export Database Options...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Export System Options...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Export User Options...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Export database options</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Export system options</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Exported Inspection Result CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Expose</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>External Drawings</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>External drawings ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormats</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unction</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>F.L.</translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>FAILED !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - Full-time Equivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Full-time equivalent</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Facsimile</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Factor for calculated ceiling objects.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Factor for calculated floor objects.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Factor for calculated inventory objects.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Factor for calculated outdoor objects.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Factor for calculated supplementary time.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Factor for calculated wall objects.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Factor for calculated window objects.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Factor info</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Factor infomation</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factors</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Failed to create key %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Failed to delete key %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Failed to delete value '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Failed to save the registry file</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Failed to set data for '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Feet</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Field '%1' not found</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>File Version: </translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>File Version: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Filesize:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Find &amp;All</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Find 'lazy users'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Find Customer...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Find F&amp;irst</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Find Lazy Users...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Find Marked Section Associated Rooms</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Find Pr&amp;evious</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Find file</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Fix "Unique ID" Problems On Customer</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fixpoint: Set 1st point ... (on the screen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fixpoint: Set 2nd point ... (on the digitizer)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Flat Buttons</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Flip the background and foreground colors</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Flo</translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Flo.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Flo.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Floor And Floor Method</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Floor Group</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Floor ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Floor ID(s)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Floor Name</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Floor Name(s)</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Floor Part</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Floor Set</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Floor Type</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Floor Type(s)</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Floor bound</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Floor connection</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Floor factor</translation>
    </message>
    <message>
        <source>Floor group</source>
        <translation>Floor group</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Floor id</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Floor info</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Floor info-tab visible?</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Floor method</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Floor methods</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Floor name</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Floor number</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Floor part</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Floor type</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Floor type (plantype independent)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Floor type id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Floor type name</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Floor types</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Floor types &amp; methods</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Floortype relation to rooms!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flow Control</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Flr.Sh.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Flr.Sh.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Folder Link</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Folder do NOT exist !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Folder is existing and OK</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Folder path</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Font Size Change (Planning Sums)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Fonts.....</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>For Period(s)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>For example if a drawing is deleted and the room is deleted afterwards.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>For period(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>For the change to take effect the program must be restarted</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Force Changing "Unique ID" on Selected Levels</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>FormFactorInfo</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>FormTeams</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formula...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Found: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Frame color</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Frame style</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Frame thikness</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Frame...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Free Text</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Free time</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Free workplan tasks.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Free:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Freq&amp;uency Table</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Freq. Profiles/Trim</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Freq. profile</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Freq./pgm.code factor</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Freqency profiles</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Freqs</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frequency %1 id</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Frequency &amp;Table ...</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frequency Model Connection</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frequency Profile Connections</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frequency Profiles</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Frequency Symbols</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Frequency Symbols.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frequency Table</translation>
    </message>
    <message>
        <source>Frequency ceiling id</source>
        <translation>Frequency ceiling id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frequency ceiling name</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frequency floor id</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frequency floor name</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frequency inventory id</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frequency inventory name</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frequency outdoor id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frequency outdoor name</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frequency parting</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequency profile</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frequency profiles</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frequency profiles for workplans local defined objects/methods</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frequency suppl.time id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frequency suppl.time name</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frequency texts</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frequency walls id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frequency walls name</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frequency windows id</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frequency windows name</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Frequencyprofile</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frequencyprofiles</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>From Basismodel:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>From Workplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>From current position</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>From frekvens:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>From other user</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>From plantype</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>From top</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/hour</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Full - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Full Collaps</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Full access - Editable</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Full furnished</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Function call</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Furnish</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Furnish free</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Furnish level (plantype independent)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Furnish level time</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Furnish levels</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Future</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Guest Type %1</translation>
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
        <translation>General Options.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>General options</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Get a standard digitizer profile</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Get default texts</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Get the default defined texts.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Getting Started (&amp;Quick Guide) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Global Frequency</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Global change</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Go to a folder</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Graphic Symbols</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Graphics properties</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Grid Type</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Grid size %1</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Group A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Group B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Group item</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Group/mark inspections by</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Grouping A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Grouping A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Grouping B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Grouping B: %1</translation>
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
        <translation>Guest %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>H+</translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>H:M:&amp;S</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Handshake</translation>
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
        <translation>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Header text</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Headline Font</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Height based</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Height based w/time</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Help    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Help Index</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Hidden Inspection</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Hide Deleted Levels</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Hide Time</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Hide subtype info, when printing floorplan</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Hint and information line</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Home&amp;page ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Hours per week</translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>How many levels should be visible</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Hrs - Hours</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiene level</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygienic Level</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygienic Levels</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hygienic RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienic Room Type(s)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienic Room Types</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienic Roomtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygienic Roomtypes</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienic room type</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienic roomtype id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mport ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;nactivate / Activate Level</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID exists!</translation>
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
        <translation>INSTA-800 Quality Level</translation>
    </message>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTORY</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO Codes</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO Codes...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>ISO Definitions</translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>ISO Text 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO Text 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO Text 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO Text 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO Text 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO Text 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO Texts</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO codes</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-Code(s) present</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-Codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-code</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-code %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-code names</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Ikke alle ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Image Folder Link</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Image(s) present</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Impact Type</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Impact type</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Import Basismodel Object Details</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Import CAD Options</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Import CAD Options...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Import CAD options</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Import Database Options...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Import Paradox Reports</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Import Paradox data...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Import System Data</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Import System Fonts</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Import System Options...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Import System Patterns</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Import System Room Texts</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Import System Section Layouts</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Import User Options...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Import WorkPlan Object Details</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Import database options</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Import system data ?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Import system options</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Import system sheet...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importing rows from %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Impurities</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Impurity %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>In front</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Inactive Area</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inactive Rooms</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inactive level</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Include 'standard' methods</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Include all the methods</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Include area-based timedata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Include area-based timedata in calculation of basismodels total time.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Include methods (on create)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Include object-based timedata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Include object-based timedata in calculation of basismodels total time.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Include only room groups, rooms and room parts in result.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Include simple time-based data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Include simple time-based data in calculation of basismodels total time.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Include trim-based data in calculation of basismodels total time.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Include trim-based timedata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Include workplan</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Inconsistency Error !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Inconsistency between Password and Verification.  Please try again.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Incorrect object header.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Increase/decrease with 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Increase/decrease with 10</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/Number</translation>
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
        <translation>Infolist Conversion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information!</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initials</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Inits.:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Input 'Today's code' for user %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Input 'Today's code':</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Input Range</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Input Type</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Input a destination</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Input a direct path for a database</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Input new calculated length in cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Input new scale</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Input path</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Input the alternate SQL User-DB name:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insert column</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Insert link</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Insert own formula</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Insert result field</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Insert the server name, where the Microsoft SQL Server is located.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Inserting</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Inserting rules</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Inserting... (Press Esc to cancel)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.Clean.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspection Result</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspection Result, Accepted/Rejected</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspection Results</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspection Results, Accepted/Rejected</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspection cleaning</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspection select</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspection_Cleaning</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspectionfile Successfully Uploaded</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspections</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspector ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspector Name</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspector(s)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspectors</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instruction list</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instructions prensent</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Internal id =</translation>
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
        <translation>Invalid argument to date encode</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Invalid argument to time encode</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Invalid class typecast</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Invalid connection</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Invalid data type for '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Invalid name for a database, try another name.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventory Set</translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Inventory id</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventory method</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventory name</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventory objects, methods, frequency models and frequencies.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invert Selection (&amp;Only Rooms)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Inverted Search (Opposite Of Search Criteria)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investment...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investments</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Invoice Adress</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/hour</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Issued at:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobplan ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Joint pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Joint pgm.code</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Joint programcode</translation>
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
        <translation>Kalvora - SQL Server Login</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Key Figures</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Key Figures:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Key Planning Setup</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Key info</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Key planning, all</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Key planning, selected</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometers</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>LOGIN !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Large panes</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Large size windowspanes</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Last changed:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Last changed: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Last known start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Last search:	%1 days ago</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Last search:	Today</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Last search:	Yesterday</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Layer &amp;Color ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Layer Location</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leader ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Leader Name</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Left justify</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Length Error !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Level &amp;Graphics Properties</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Level And Tab Options.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Level Data:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Level Graphics</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Level Graphics Tools</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Level Instructions...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Level Maintenance</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Level Names</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Level Type</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Level and tab options</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Level data</translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Level factor</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Level graphics part size must be between 1 and 50.000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Level information</translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Level sum with IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Level with IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>LevelType:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Levels recalculated.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Light - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Light inventory, light floor</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Light inventory, no floor</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Light inventory, thorough floor</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Limited access - Readable</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Link References</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listview</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Load from file...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Load option from other user...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Load option settings from user</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Load previous saved quick search profile.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Load previous saved view profile.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Load search list</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Loading Global data...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Loading Personnel...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Loading Related Room Data...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Loading Sets...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Loading default room texts</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Loading finish...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Loading users frequency texts...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Loading:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Local Defined</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Local Frequency</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Locations (Customers)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lock / unlock change of authentication type</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lock all costs to current value (do not update automatically)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lock/Unlock Graphics</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Locked graphics</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Log info</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Login to ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Long id</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Look for updates every</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Look for updates without asking first.</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Lower Left</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Lower Right</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Main Data</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Main Data  [%1 Marked]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Mainly use</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Maintenance Runtime Settings</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Make PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Make PDF (Printable Document File) Of Drawings</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Make an copy of the file and place it in the customer database folder.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Make rooms from DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Making a copy of the files in #s# to #d# and updating the selected database...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manual Input</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Manually Selecting Customerdatabase...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Manually edit the filename before the PDF is generated</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manually entered time data for one or more furnish levels.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Manually select a user database</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Mark as result field...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Mask...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Match Case</translation>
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
        <translation>Materials</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Measure length (Ruler)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Measure unit:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Memory Usage</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>Met&amp;hods</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Method and placement of syncronization data</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Methods, Periodic 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Methods, Periodic 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Methods, Periodic 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Methods, Periodic 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Methods, Spring Cleaning</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Methods, Spring cleaning</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Methods, period %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metric Unit System (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Microinches</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeters</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mils</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - Minutes</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/Max</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum to Maximum (Letters or numbers)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum to Maximum (Percentage or Values)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Missing Autoincrement Index (Repaired)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Missing Autoincrement Index (Unchangeable)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Missing Customer</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Missing Layout or Reportdrawing property</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Missing file</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobile phone</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Mobilephone</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Model Data:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Model data</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Modify - The file can be modified in PDF-writable software.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Months/year</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>More than one basismodel are selected as reciever of selected hygienic roomtype.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>More than one basismodel are selected as reciever of selected nir profile.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>More than one basismodel are selected as reciever of selected room group.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>More than one room are selected as reciever of the dragged basismodel.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>More than one room are selected as reciever of the dragged department.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>More than one room are selected as reciever of the dragged quality profile.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>More than one room are selected as reciever of the dragged serviceprofile.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>More than one room are selected as reciever of the dragged workplan.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Mouse over</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>Move D&amp;XF Graphics</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Move To &amp;Back</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Move To &amp;Front</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Move behind drawing</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Move in front of drawing</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Move selected graphics behind other graphics</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Move selected graphics in front of other graphics</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Moving (copying) room(s) etc.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Moving Object(s)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Multiselect</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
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
        <translation>NIR / Calc.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR Hygiene Profile</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR Hygiene Profile(s)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR Hygiene Profiles</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR Hygiene Profiles and Room Status Info</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR Impurities</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR Impurity</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>NIR Primary Profile</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR Profile</translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR Profile (Primary)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR Profile (Secondary)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR Profile (Tertiary)</translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR Profiles</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR Risc Point</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR Risc Points</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR Room Status Information</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>NIR Secondary Profile</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR Tertiary Profile</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR hygiene profile</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>NOT %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>NOT %1 - %2</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>NOT OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Name on report</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Name/Short</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>New Data Imported</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>New Database</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>New Font</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>New Period profile</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>New Section</translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>New Sub</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>New User-db</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>New calculated length must be between 10 and 10000 cm.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>New start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>New user information</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Next %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Next group</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Next level    [SHIFT+] Previous selected next level item  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Next search:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Next search:	At next pgm.start</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Next search:	Never</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Next search:	Tomorrow</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Next visible item</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 Name</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 Name</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>No Alignment</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>No Group</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>No ISO-Code(s)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>No Image(s)</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>No acces to %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>No access</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>No blend</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>No blending in program</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>No connection...</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>No drawing(s)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>No impact</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>No inspection</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>No inventory, light floor</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>No inventory, no floor</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>No inventory, thorough floor</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>No lazy user(s) were found</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>No new program-update available!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>No plantype</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>No recalculation</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>No rooms could be made: select the level the rooms go under in the tree.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>No valid usersetting-file.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>No work</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>No. of decimals</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>No. of invisible lines</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>No. of windows</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Non Specific Text Info</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Non-Grouped Rooms</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordich short date</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Norm Time</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Norm time</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norm.</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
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
        <translation>Normal Method</translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normal floor</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normal furnished</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normal inventory</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normal method 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normal method 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normal panes</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normal size windowspanes</translation>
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
        <translation>Norwegian long date</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norwegian short date</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Not Inspected</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Not Started</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Not Started, Canceled</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Not a cell: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Not all commands were succesfully accomplised.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Not counted at this point</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Not default font!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Not drawn</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Not implemented!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Not present</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Not rounded</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Not shown</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Note &amp; Log Options.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Note &amp; Log options</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>NoteField</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Notes-tab visible?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Num and Caps lock's current status</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num lock: ON</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: OFF</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: ON</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Caps: XXX</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>OUTDOOR</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jects</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Object / Method</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Object / method</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Object Details</translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Object Details...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Object Sets</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Object could not be inserted here!</translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Object details</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Object name:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Object selection</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Object set</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Object sets</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Object-/worktype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Object-/worktype:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Object-based data representation.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>ObjectType ID between objects and objectsets.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objectsets</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>On creating customer, suggest setting data relations</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>One at a time</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online update</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Only With Time</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Open Graphics File</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Open selected database</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Opening Database</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Opens the Print Preview window</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Operation 'Find lazy users' were terminatet.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Operation falure</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Operation not allowed on sorted list</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Operations with daily frequencies, will be executed in these periods</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Optio&amp;ns ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Ord.days / Holidays / Total weeks</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organization ID:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Orig.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Originally based on time</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Other Methods</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Other Options.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Other Parameters</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Other Scale</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Other Wk.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Other Wk.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Other Wk.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Other color....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Other connection factors</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Other customers settings</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Other filepath information:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Other functions</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Other limitations</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Other met.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Other programs:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Other work, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Other work, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Other work, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Other work, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Other work, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Other work, type 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Out.</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Outd.</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Outdoor Set</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Outdoor Work</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Outdoor element types &amp; methods</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Outdoor id</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Outdoor method</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Outdoor name</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Outdoor work</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Outside (not between)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Over:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Own [%1]</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Own time/costs</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Own time:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Own:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>P&amp;atterns</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / Folder name</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF Files</translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIOD 1 - Assign Selected Freqs. to "Period 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIOD 2 - Assign Selected Freqs. to "Period 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIOD 3 - Assign Selected Freqs. to "Period 3"</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>PRINT SCREEN: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Pack database tabels and remove old indexes</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Pack the marked database</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Packing tables and updating indexes</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Page setup...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Pane(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Pane(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Pane(S)</translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Parameter texts and standard values</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parameter texts and values</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Partly assigned to workplans.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Partly free workplan tasks.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Partly planned tasks.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Partly selected tasks.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Password Error !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Password should have a minimum length of %1 characters.  Please try again.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Pattern Type</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Pattern Type X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Pattern cannot be modified!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Pattern property</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Patterns.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Pause Sync</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+Spring</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Period %1 alternative program id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Period %1 name</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Period %1 program Code</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Period %1 program id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Period - days</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Period 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Period 1 Programs</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Period 1 Trim</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Period 1 alternative program id</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Period 1 alternative program name</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Period 1 average daily cost basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Period 1 average daily cost total</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Period 1 average daily cost trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Period 1 average daily time basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Period 1 average daily time total</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Period 1 average daily time trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Period 1 normal methode 1 id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Period 1 normal methode 1 name</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Period 1 normal methode 2 id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Period 1 normal methode 2 name</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Period 1 program Code</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Period 1 program id</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Period 1 program name</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Period 1 thorough methode 1 id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Period 1 thorough methode 1 name</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Period 1 thorough methode 2 id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Period 1 thorough methode 2 name</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Period 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Period 1 trim methode 1 id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Period 1 trim methode 1 name</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Period 1 trim methode 2 id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Period 1 trim methode 2 name</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Period 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Period 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Period 2 Programs</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Period 2 Trim</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Period 2 alternative program id</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Period 2 alternative program name</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Period 2 average daily cost basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Period 2 average daily cost total</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Period 2 average daily cost trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Period 2 average daily time basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Period 2 average daily time total</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Period 2 average daily time trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Period 2 normal methode 1 id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Period 2 normal methode 1 name</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Period 2 normal methode 2 id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Period 2 normal methode 2 name</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Period 2 program Code</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Period 2 program id</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Period 2 program name</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Period 2 thorough methode 1 id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Period 2 thorough methode 1 name</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Period 2 thorough methode 2 id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Period 2 thorough methode 2 name</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Period 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Period 2 trim methode 1 id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Period 2 trim methode 1 name</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Period 2 trim methode 2 id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Period 2 trim methode 2 name</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Period 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Period 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Period 3 Programs</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Period 3 Trim</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Period 3 alternative program id</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Period 3 alternative program name</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Period 3 average daily cost basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Period 3 average daily cost total</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Period 3 average daily cost trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Period 3 average daily time basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Period 3 average daily time total</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Period 3 average daily time trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Period 3 normal methode 1 id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Period 3 normal methode 1 name</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Period 3 normal methode 2 id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Period 3 normal methode 2 name</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Period 3 program Code</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Period 3 program id</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Period 3 program name</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Period 3 thorough methode 1 id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Period 3 thorough methode 1 name</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Period 3 thorough methode 2 id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Period 3 thorough methode 2 name</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Period 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Period 3 trim methode 1 id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Period 3 trim methode 1 name</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Period 3 trim methode 2 id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Period 3 trim methode 2 name</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Period 3, trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Period Of Validity</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Period Profile</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Period Type</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Period connected factors</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Period definition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Period factor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Period length</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Period profiles</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Period type</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periodic
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periodic
2</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodic 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodic 1 Work</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periodic 1 average daily cost</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodic 1 average daily time</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodic 1 met.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodic 1 methode 1 id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodic 1 methode 1 name</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodic 1 methode 2 id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodic 1 methode 2 name</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodic 1, 2 &amp;&amp; Spring Cleaning</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodic 1, Method %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodic 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodic 2 Work</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodic 2 average daily cost</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodic 2 average daily time</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodic 2 met.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodic 2 methode 1 id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodic 2 methode 1 name</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodic 2 methode 2 id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodic 2 methode 2 name</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodic 2, Method %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodic Cleaning 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodic Cleaning 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodic Method %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodic and spring cleaning rounds per year</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodic and spring cleaning work</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodic/Spring</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodic/Spring Cleaning</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodic/Spring cleaning</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodtype</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-supp.</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personnel/Groups</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Persons (ex. students, workplaces)</translation>
    </message>
    <message>
        <source>Pgm</source>
        <translation>Pgm</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Pgm P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Pgm P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Pgm P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Pgm.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Pgm. &amp;&amp; Freq.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Pgm. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Pgm. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Pgm. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Pgm. codes</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Physical Memory Available to Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Physical Memory:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Physicals characteristics</translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Pictogram colors</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Placed first (before grouped rooms)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Placed last (after grouped rooms)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plan Type %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plan type</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Plan type names</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plan types</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planned tasks.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planning Symbols</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planning Symbols.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantype Assignment</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantype:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantypes: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Platform info:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Please Enter And Verify Password</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Please Enter Current Password</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Please be aware that these settings are set back to their&#13;
original state at program restart.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Please enter ID and Password.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Please enter the free text stringpart you want to DELETE from all the selected levels:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Please enter the free text you want to add to all the selected levels:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Please enter the note stringpart you want to DELETE from all the selected levels:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Please enter the note you want to add to all the selected levels:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Please input the direct path for a database:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Please note that one or more of the selected customers has one or more active endcalculation factors.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Please press the "Repair" button to repair the selected database with your selected options.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Please read the result of the repair in this log</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Please reduce the amount to be able to select additional information.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Please select a valid database path.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Please select either a user database or a customer database.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Please select one or more options, that should be checked/corrected during the repair of the customer database.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Please wait, while loading
and expanding data.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Please wait... counting...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Point at a row with the mouse and press the puck button that shall do it.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Policy Editor</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Positioning the symbols on assigning them to rooms.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Post Adress</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>Pr&amp;int Sections</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Prepare for update import (Workstate: "Unknown")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Preparing data...    Please wait....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Press Ctrl+%1 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Press Ctrl+1 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Press Ctrl+2 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Press Ctrl+3 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Press Ctrl+4 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Press Ctrl+5 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Press Ctrl+6 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Press Ctrl+7 to enable or disable object</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Press Ctrl+8 to enable or disable object</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Preview Basis set</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Preview...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Previous %1</translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Previous group</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Previous level</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Previous visible item</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Print &amp;Bulk/Multiselected to PDF ...</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Print Basis set</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Print Pre&amp;view ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Print Section (to PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Print selected list items to individual PDF files</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Printable - It is possible to print the PDF-file.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Printed Before Inspection</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Printed Inspection Result</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Printed using Kalvora, ver. # from Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Prints drawings</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Prioritized code, actual period</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Prioritized code, period 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Prioritized code, period 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Prioritized code, period 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritizing Task(s)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Priority 1 Task</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Priority 2 Task</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Priority 3 Task</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Problemdomain Translate File</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problems with the current selected database path.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Procentage</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.Avg.</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Product Version: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Product Version: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Product.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Production area</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Production, #/hour</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Production, #/hour (average daily)</translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Production, area/hour</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Production, area/hour (average daily)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Production, m²/hour</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Production, m²/hour (average daily)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Program 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Program 1, prioritized</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Program 1, text</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Program 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Program 2, prioritized</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Program 2, text</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Program 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Program 3, prioritized</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, text</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Program Info</translation>
    </message>
    <message>
        <source>Program Symbols</source>
        <translation>Program Symbols</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Program Symbols.........</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Program Text 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Program Text 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Program Text 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Program alternative 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Program alternative 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Program alternative 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Program code</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Program code, period %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Program key</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Program key - Period length: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Program location:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Program text, period %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Program type</translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Program-update is available.&#13;
&#13;
Update now?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programcode Description</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programcode Descriptions</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programcode info</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programcode texts, Period %1</translation>
    </message>
    <message>
        <source>Programcodes</source>
        <translation>Programcodes</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Programcodes (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Programcodes (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Programcodes (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programcodes, Period %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programfiles:</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programs, Period %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>Property &amp;Layout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Property layout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Property layout too large</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Property list</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Qual.Insp.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Qual.profile</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Quality Inspection:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Quality Level</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Quality Profile</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Quality Profile Connection</translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Quality Profile(s)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Quality Profiles</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Quality id</translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Quality inspec.</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Quality inspection</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Quality name</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Quality profile</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Quality profile connection</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Quality profile id</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Quality profile name</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Qualityprofiles</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Quick Access (Saved)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>RESETTING TEXT ANCHOR</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>REVERT - Acceptance is outside selected range</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Random - On All</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Random - On Selected</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Random - On Unassigned</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Read To File</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Reading ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Rebuild was not successful.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Rebuild was successful.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Rebuild:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Rebuilding</translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Rec&amp;alculate Basis Models ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Recalculate   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Recalculate (%1 Customers)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalculate Actual &amp;Level ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Recalculate all basismodels in all basissets.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Recalculate all basismodels in basisset.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalculate area from drawing data on selected room(s)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Recalculate customer %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalculate from CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Recalculate level on assign/unassign</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Recalculate the selected basismodels.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Recalculating</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Recalculating 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Recalculating %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Recalculation functionality</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Recalculation loop finished (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Recalculation progress info</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Recall Basis Model Info</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Recall Floor Methods</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Recall Service Profile Info</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Recall default</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Recall following informations</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Recall will affect all customer related levels!&#13;
Is that correct?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recent/Present</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Recently selected customer databases</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Recieve</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reduced</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Refresh Interval</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Refresh Interval (0: Info are NOT send to other users)</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Refresh grid list and data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Refresh the drawing</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Regarding</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Region number</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Reintroduce originally endcalculated time for new recalculation.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Reject room</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Rejection Range</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Rejection conditions:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Reload data</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Reload default values for this option-sheet.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Reload salery related costs on unlocked cost values.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Remain in creationmode, until escape/cancel...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Remain.</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Remark 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Remark 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Remarks/Comments</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Remember Password</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Remote Guest</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Remote Guest ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Remote Service</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Remove Object Duplicates From Selected BasisModel(s)</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Remove Unique ID Dublets</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Remove corrupt department owner identifications</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Remove corrupt leveldepartments and connections</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Remove corrupt levels</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Remove corrupt work plans and connections</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Remove grid of the selected type from the rooms clicked on by the brush.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Remove mark result field</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Remove selection of specific workplans.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Removing corrupted levels from db</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Removing plan link to Level sum</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renumber indexes on selected levels</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Reopened for input</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Repair Customer Database (Current)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Repair Database</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Repair User Database (Current)</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Repair basismodel floor relations</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Repair basismodel floor relations    (This option is time-consuming)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Repair complete</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Repair customer database  (Registered customer data)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Repair customer-database?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Repair finished</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Repair object and objectset relations</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Repair objects and objectsets relation</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Repair room floor relations</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Repair user database</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Repair user-database?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Repaired AutoInc index</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Repairing</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Repairing, please wait...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Replace Object(s) Type Relation(s)</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Replace all elements</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Replace the element</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Report Drawings</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Report Layouts:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Report layouts</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Represent.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Requirement Definition</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Reset "Kalvora" Main Form Placement</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Reset Icon State</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Reset Time</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Reset Time On Selected Customer</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Reset Time On Selected Level</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Reset all option setup to default</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Reset all option setup...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Reset colors to DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Reset password for user %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Reset text anchor on selected room(s)</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Reset the time and cost figures of "%1"? Nothing is recalculated.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetting</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Resetting password</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Resolution: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Result field</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Result field...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Result fields</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Results from Kalvora's Data Repair Tool</translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Resume Sync</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revision ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisiondate</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Right justify</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risc Points</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Room Categories (Basis Models)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Room Group</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Room Group(s)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Room Grouping/Sorting</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Room Groups</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Room Grp.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Room Info</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Room Info Window</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Room Part</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Room Size</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Room Text Layous</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Room Texts</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Room Texts.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Room amount</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Room amount w/time</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Room drawing texts</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Room group</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Room group factor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Room groups</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Room info</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Room information</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Room number</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Room part</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Room texts</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rooms Selected For Inspection / Inspected</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rooms Untouchable</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Rooms could not be made from DXF layer:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Rooms were made from the layers:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Rooms+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rotate cleaningdays left</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rotate cleaningdays right</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rotate thorough floor left</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rotate thorough floor right</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rotate thorough floor/inventory left</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rotate thorough floor/inventory right</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rotate thorough inventory left</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rotate thorough inventory right</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Rotated (not advisable)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Round no. and name for period %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Round no. and name for period %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Round no. and name for period %1 (UNKNOWN)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Row count</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Row count...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Row height...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts input flow control</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Run repair</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Run selection</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Runtime settings</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Runtime settings.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>S&amp;elect "all"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>S&amp;elect All</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>S&amp;elect Period</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>S&amp;elect all</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/C</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SEARCH ALL</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL Database exchange (*.sde);;All files(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server Authentication</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>SQL Version Related Options</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>SUPPLEMENTARY TIME</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>Sa&amp;laries ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Salaries</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salary</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Salary...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Sample Taking</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Save   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Save Adress data</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Save Contact data</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Save Errors to file</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Save Object data</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Save To QuickRef</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Save all changes to option values.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Save as system Sheet...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Save category informations.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Save object</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Save search list</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Save search profile,
to either disc or
the quick search profile buttons.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Save supplementary time informations.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Save to disc</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Save to disk...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Save to quick ref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Save to view ref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Scale 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Scale 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Scale 15%</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Scale 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Scale 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Scale 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Scale 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Scale 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Scale By Ruler (Selected Drawingparts)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Scale Drawing</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Scale Level Graphics</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Scale Marked Drawing Parts</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Scale Selected Level Graphics</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Scale by area measurement:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Scale by marked room area:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Scale factor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Scale level graphics</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Scale must be between 1:25 and 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Scale selected by procentage:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Scale selected by scale values:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Scale selected drawing parts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Search files (*.seh);;All files (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Search for PDOXUSRS.LCK files</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Search for PDOXUSRS.NET files</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Search from</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Search information</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Search list</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Search profile nested too deep</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Search profile too large</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Search value is not a number</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Searching for Lazy Users.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Secondary info-tab visible?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Section Layouts</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Section Layouts.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Section info</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Section layout list</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Section layouts</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Section name</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Section tools</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Select "TabCon" Driver or Communication port</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Select &amp;None</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Select &amp;none</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Select All &amp;Visible Rooms</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Select Assistant(s)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Select Basis Model(s)</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Select Database</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Select Department(s), Type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Select Floor Type(s)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Select Hygienic Room Type(s)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Select Individual</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Select Inspector(s)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Select NIR Hygine Profile(s)</translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Select Nested Building Floors From Current Selection</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Select Nested Buildings From Current Selection</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Select Nested Customers From Current Selection</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Select Nested Spaces From Current Selection</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Select Only ACTIVE Rooms (Reduce Current Selection)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Select Only INACTIVE Rooms (Reduce Current Selection)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Select Only Rooms (Reduce Current Selection)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Select Quality Profile(s)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Select Room Group(s)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Select Service Profile(s)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Select Supervisor(s)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Select Team(s)</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Select Workplan(s)</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Select a Paradox Database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Select a destination directory</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Select a directory for customers documents</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Select a directory for customers images/pictures</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Select a filename format</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Select a picture.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Select actual period</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Select all failed: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Select all with avalible workplan workpart-time</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Select all with avalible workplan workparts</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Select an object type:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Select as default/used digitizer</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Select customer database</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Select customer database location</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Select database</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Select database connection</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Select information:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Select options</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Select search</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Select sub type to gridtype</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Select the checkmark(s) needed for acceptance:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Select the path for Kalvoras system files.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Select the path for Kalvoras user files.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Select the rejection point:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Select the rejection values on checkmark(s):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Select user database</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Select user database location</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Select workplan...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Select workplans</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Selected Database:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Selected Worktype and Cleaning Round</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Selected and above in list</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Selected and below in list</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Selected conversion points</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Selected room(s) (on drawing)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Selected tasks.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Selected workplan</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Selection Points</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Send to Device Server</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sends information from general and advanced tab-sheet to the selected com-port.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Separated alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Separated pgm.</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Seperate Tri&amp;m Time</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Serv.profile</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Server name</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Server name:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Service Info</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Service Profile</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Service Profile Connection</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Service Profile Selection</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Service Profile(s)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Service Profiles</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service id</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Service level</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Service name</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Service profile</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Service profile Name</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Service profile id</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Service profile-tab visible?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiles</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Set Additional Requirements Connection For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Set All Factors To</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Set Alternate SQL User-DB Name</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Set Calibration</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Set Color Theme %1</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Set Factor To</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Set Holidays To Zero</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Set Hygienic Room Type For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Set NIR (Primary) Profile For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Set NIR (Secondary) Profile For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Set NIR (Tertiary) Profile For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Set Room Group For Selected Basismodel(s)</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Set all freqs to avg. daily operations</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Set data on level while selecting a basismodel.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Set data on level while selecting a service profile.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Set default values</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Set digitizer buttons</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Set floortype and methods (on new levels)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Set info to the following plantype(s)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Set random colors/patterns on all grids</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Set random colors/patterns on selected grid</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Set sensitivity of digitizer mouse movements.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Set this time to all other days</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Set/change NIR hygiene profiles.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Set/change frequency profiles.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Set/change furnish level</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Set/change hygienic roomtype.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Set/change name.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Set/change parameter values.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Set/change programcodes.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Set/change quality profile.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Set/change serviceprofile id.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Set/change shortname.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Set/change window parameter values.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Settings, User related</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Several</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Shadow left</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Shadow right</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Shift Rounds</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Shift Work Rounds</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Shift work</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Sho&amp;w text on toolbar buttons</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Short Description</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Short Name</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Short id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Short note</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Short/Column Name</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Should levels with workstate "New" keep this state?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Show Classic Free Time Coloring</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Show Classic Room Time Representation</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Show ID</translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Show Info Icons</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Show Level Icons</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Show Name</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Show Only Weekplanning Info On Specific Filtering</translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Show Related Images</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Show Text As</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Show Time/&amp;Costs As</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Show Time/Costs As</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Show Workstate Icons</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Show a 'null char', if value is zero.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Show a warning symbol on customer options icon</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Show all grids</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Show all tasks</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Show amount for each grid element.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Show amount on each grid</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Show area for each grid element.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Show area on each grid</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Show as</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Show assignment before inactivity</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Show blank identifikation</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Show connected work-/objecttypes</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Show fixed/paid time</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Show free/available time</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Show grid_x</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Show guidelines</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Show hints in listview.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Show hours, even if it's value is zero.</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Show inactive identification</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Show info:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Show latest revision history ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Show mode</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Show not painted grids</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Show only used tasks</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Show painted grids</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Show popup warning</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Show revision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Show seconds</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Show syncronization folder</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Show text as</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Show title</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Show trim round ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Show trim text  (taken from customer settings)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Show used / all</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Show used/planned time</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Show warning by flashing customer options icon</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Show x and y axis</translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Show...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Shown Trim &amp;Rounds</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Shown as average daily area and time.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Shown as text</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Shown as total daily area and time.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Shown data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Shown tasks</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Shown time period</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Shown trim round</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Shown trim round&#13;
(Use [Shift]+button to multiselect)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Shutting Down...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Sight cursor</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Simple calculation data, minutes</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Simple time-based data</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Simple-based data representation.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Single bold</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Single line</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Size %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Size %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Skift fra nuværende plantype %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Skift plantype</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Slet Alle Objekter</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Small panes</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Small size windowspanes</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Snap To &amp;Grid</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Snap To G&amp;uidelines</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Snap to guidelines</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Some</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Some of the connections between the customer and the key figures are missing!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Some settings needed for calulating customer are missing.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sort by &amp;Index</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sort by &amp;Name</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sort by &amp;Number</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Space Group</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Space Part</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>Spanis&amp;h</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Special Functions</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Special Sampling Plan (Joint)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Special options?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Special trim rounds</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Specials</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Specific For %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Splitting</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Spr.Clean</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Spring Clean</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Spring Cleaning</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Spring Cleaning Method %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Spring Cleaning Work</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Spring Cleaning, Method %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Spring clean m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Spring cleaning</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Spring cleaning average daily cost</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Spring cleaning average daily time</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Spring methode 1 id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Spring methode 1 name</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Spring methode 2 id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Spring methode 2 name</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Square cursor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standard Method</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standard informations</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standard rounded</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standard rounded (min.1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standard setting</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standard work on trim rounds</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Start Hour: %1&#13;End Hour: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Start calculation</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Start recalculating</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Start recalculation</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Starting basismodel recalc.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Starting levels recalc.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Starting workplan recalc.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>State/Country</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Status for shown data</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Status&amp;bar</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>Status...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Std.Font</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop Bits</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stop calculation</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stop recalculating</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stop recalculation</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratification Plan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>String list does not allow duplicates</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sub Type</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Subname</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Subtract from rooms area, when calculating floor time.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Suggest recalculate while changing customer options</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Sum details, own</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Sum details, total</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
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
        <translation>Supervisor(s)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Supervisors</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Supp time id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Supp time name</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Supp.</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Supp. Time</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Supp. time</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>SuppTime</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Suppl. time</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Supplementary Time</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Supplementary Time Set</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Supplementary time</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Supplementary time method</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Surface Soil</translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Swedich long date</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Swedich short date</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Switch between periods and time/cost.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Switch between periods.</translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Symbol layers</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symbols And Characters</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symbols And Characters.........</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Sync action</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Sync data with external source ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Syncronization Settings</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Syncronization method</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Syncronize Settings</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; Database Options</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>System &amp;Information ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>System Information...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>System Options - Digitizer Settings.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>System Options - Other.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>System Options.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>System Settings:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>System data file is missing !</translation>
    </message>
    <message>
        <source>System files</source>
        <translation>System files</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>System files location</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>System files location:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>System files path information</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>System options</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>System relation</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>System sheet</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>T&amp;ime Table ...</translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1t</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2t</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3t</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  Secondary info tab</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  Floor info tab</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  Service profile tab</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  Adresses tab</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  Contacts tab</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  Notes tab</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Table cannot be rebuilt.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Table has no structural error.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Table must be rebuild manually.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Taken from the calendar</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Taken from the customers settings (worktype).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Task based cost data</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Task based time data</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Tasks partly selected by other workplans.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Tasks selected by other workplans.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Team(s)</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Team/Group Information</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technical</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Temp basismodel</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Template files location:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Temporary named as specific selection?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Test Functions (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Test Functions 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Test Funktions (QX OLD)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Test ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Test area</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test of the digitizer settings</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Text After:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Text Before:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Text Layout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Text Layouts</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Text Size</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Text after ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Text before ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Text info</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Text layouts</translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Texts Grouped</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Texts and sorting</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Texts and sorting.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texts, long</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texts, partly short</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Texts, short</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Texts. short</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Th-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Th-1 Name</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Th-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Th-2 Name</translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Th. floor</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Th. inv.</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>The Buildings</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>The Customer</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>The Floors</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>The Layout is missing, select one from the list.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>The Name must not be empty!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>The Result Field exists on this sheet or on one of the sub sheets!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>The amount of used plan types.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>The change cannot be undone while data are being stored.&#13;
Please try again.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>The code of the day was incorrect</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>The connection to the server is not open</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>The connection to userdatabase have been changed.&#13;
The program have to restart...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>The conversion file "%1" cannot be read.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>The conversion file "%1" converts nothing.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>The conversion file renames the %1 "%2" to "%3", which does not exist.</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>The current time</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>The database version is to high. Update the program.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>The destination names no database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>The directory #s# containing the database have been copied and can be selected now.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>The directory %1 do not exist, the update cannot continue.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>The element already exists.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>The error can occur when an owner of an object is deleted.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>The exchange file %1 does not exist.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>The exchange file could not be made</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>The exchange file could not be opened</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>The exchange file could not be read</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>The exchange file could not be read (its list of columns)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>The exchange file could not be read (table %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>The exchange file could not be written</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>The exchange file could not be written: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>The file %1 is not a database exchange file.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>The following user(s) must log of:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>The frequency is not valid. Please enter a valid frequency.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>The index is not unique.&#13;
Please select another to save data.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>The job ended with an unknown error.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>The layer the next assigned symbols is placed on.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>The level has no owner</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>The level property %1 has no caption</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>The owner of the deleted objects is gone.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>The path for Kalvoras user files.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>The picture %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>The picture cannot be read: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>The picture is larger than %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>The previous selected directory NO LONGER EXISTS!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>The process has been cancelled!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>The program have to be shut down for language change.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>The program is already running.&#13;
It is only possible to run the program in one instance.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>The repair is finish and there were errors!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>The repair is finish and there were no errors!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>The report item tables have no fields FolderID and Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>The report must not be empty, select one from the list.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>The section layout "%1" cannot be deleted: the section "%2" uses it.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>The selected database can not be renamed!
&#13;Select another database and try again.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>The size of the symbols on assigning them to rooms.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>The source names no database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>The source server could not be found.
&#13;Try to copy a new database</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>The stored drawing of %1 bytes is too large</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>The sum belongs to no level</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>The update/backup of #s# have failed!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>The user index exists!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>There are no default font defined!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>There are no user logged on!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>There is a new version of the program to download!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>There is no user list.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>There seems to be some problems&#13;
with deleting current level!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>These tables were not imported completely:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>This customer needs to be recalculated.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>This entered password is not correct.  Please try again.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>This feature is not implementet, yet !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>This is NOT a User database, but a customer db.  Please locate a User database instead.</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>This should not be possible  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>This will close the program, continue?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Tho. Floor Days</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Tho. Inv. Days</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Tho.flo.days, act.per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Tho.flo.days, period 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Tho.flo.days, period 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Tho.flo.days, period 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Tho.inv.days, act.per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Tho.inv.days, period 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Tho.inv.days, period 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Tho.inv.days, period 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Thorough</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Thorough
Days</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Thorough 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Thorough 2</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Thorough Floor Days</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Thorough Inventory Days</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Thorough Method</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Thorough floor</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Thorough floor and inventory</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Thorough floor or inv.</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Thorough floor or inv., divided</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Thorough floor or inventory</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Thorough floor or inventory, devided</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Thorough floor or inventory, divided</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Thorough floor or inventory, divided, symbols</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Thorough floor+inv.</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Thorough inv.</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Thorough inventory</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Thorough inventory, light floor</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Thorough inventory, no floor</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Thorough inventory, thorough floor</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Thorough met.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Thorough method 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Thorough method 2</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Thorough-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Thorough-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Thorough</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Thourogh work on: (NOT YET IMPLEMENTED)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Thousand and decimal separator</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Tightened</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Time &amp; Cost Details</source>
        <translation>Time &amp; Cost Details</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Time 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Time 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Time 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Time 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Time 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Time Table</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Time details</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Time per 2 weeks</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Time per 3 weeks</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Time per 4 weeks</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Time per clean.day</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Time per cleaningday</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Time per half year</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Time per month</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Time per period</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Time per quarter year</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Time per week</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Time per year</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Time representation</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Time represented.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Time used: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Time, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Time, total</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Time, trim</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Time/Cost</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Time/Cost details</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Time/Costs per &amp;2 Weeks</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Time/Costs per &amp;3 Weeks</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Time/Costs per &amp;4 Weeks</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Time/Costs per &amp;Half Year</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Time/Costs per &amp;Month</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Time/Costs per &amp;Period</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Time/Costs per &amp;Quarter Year</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Time/Costs per &amp;Week</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Time/Costs per &amp;Year</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Time/costs per 2 weeks</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Time/costs per 3 weeks</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Time/costs per 4 weeks</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Time/costs per half year</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Time/costs per month</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Time/costs per period</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Time/costs per quarter year</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Time/costs per week</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Time/costs per year</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Time/day</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Time/round</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Time/week</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Time/year</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Timer Behaviour.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Timer behaviour</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Timeset</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>To Basismodel:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>To Fit</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>To Height</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>To Width</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>To Workplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>To back</translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>To plantype(s)</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>To room:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Today's code</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Too few eligible rooms for the sample, missing:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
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
        <translation>Total Area</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Total Rooms</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Total [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Total days per year</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Total time used: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Total weeks per year</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Transparent Rooms</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Transparent background color</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Tree text sorting (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD graphics</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Trim 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Trim 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Trim Method</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trim Round</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trim method 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trim method 2</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim not used ?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trim rounds</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trim work</translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Trim-1</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 Name</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Trim-2</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 Name</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trim-based time data</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Trim:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Turn OFF automatic recalculation</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Turn layers on and off for visibility</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type of drawing cursor</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Type of scaling</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>USER STOPPED THE REPAIR IN PROGRESS....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>USER-ID DO NOT EXIST.&#13;
Please select another....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Unassign selected 'room(s)'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Unassigned work!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Under:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underlaying, from current position</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unique ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Unique id  (auto generated)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Unit System</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Unit based</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Unit time</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Unknown ref., could not add</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Unlock all costs</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Unprioritized Task</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Untouched</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Update Marked Area And Circumference Fields (from Drawing Data)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Update Marked Area Fields (from Drawing Data)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Update Marked Circumference Field (from Drawing Data)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Update States</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>Update System&amp;reports</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Update history:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Update system reports ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Updated From File</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Updating %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Updating Done...</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Updating LevelDepartment</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Updating WeekPlanning</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Updating data is necessary</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Upddate database</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Upgrade the marked database - including a backup of the original data in a sub-directory.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Upper Left</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Upper Right</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Use "%1" as the remote-support client from now on?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Use defined ISO-code names</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Use defined symbol layer names</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Use local</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Use local defined freq.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Use number (door no.) as primary identification (printing).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Use the alternative contact names</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Use the alternative furnish level texts</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Use the alternative level names</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Use the customer related ISO-code names</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Use the customer related contact names</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Use this as a standard method for the object.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Use:  Used levels</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Used Objectsets</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Used by:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Used calendar</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Used time</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Used trim round</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Used trim rounds</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Used/all</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>User Administration</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>User Defined %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>User Definition 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>User Definition 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>User Definition 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>User Definition 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>User Definition 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>User Definition 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>User Definition 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>User Definition 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>User Definition 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>User Definition 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>User Info</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>User O&amp;ptions ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>User based options</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>User break</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>User database information file does not exist!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>User database management</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>User defined</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>User files</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>User files location</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>User files location:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>User files path information</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>User index</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>User index exists!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>User index:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>User is NOT ALLOWED to make changes to data</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>User selection</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>User-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Users (Department A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validate and correct programcodes.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Valider (og underliggende)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Verification Successful.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Verification completed.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Verification could not be completed.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Verification unsuccessful.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Verified Autoincrement Index</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>View &amp;Printsections</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>View Picture</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>View Printsections (On/Off)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>View drawing properties</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>View selected picture in full size.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Visibility Time</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Visible &amp;Grid</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Visible D&amp;XF Graphics</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Visible G&amp;uidelines</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Visible Graphics/Images</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Visible Levels</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Visible Room Comments/Notes</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Visible Room Symbols</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Visible Room Texts</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Visible Weekplanning info</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Visible graphics</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Visible layers</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Visiting Adress</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Visual Week(s):</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volume based</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volume based w/time</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>W.C.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>WALL</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>WINDOW</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>WP Frequencies</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>WP Parameters</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>WP model</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>WP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>WS</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>WS+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Waiting for %1 User(s) to responde..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Wal</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Wal.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Wal.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Wall Percentage</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Wall Set</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Wall Space</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Wall id</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Wall method</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Wall name</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Wall space based</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Wall space based w/time</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Wall types &amp; methods, including wall based inventory</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Warning status</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Warning! (Can't save yet)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Warnings.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Waste/Dust/Stains</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Web adress</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Week Plan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Week Planning</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Weekplan selection</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Weekplanning and frequencies</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Weekplanning display mode</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Weeks/year</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Which levels shall have full, limited or no access to the 'economy area'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Which levels shall have full, limited or no access to the 'quality area'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Which levels shall have full, limited or no access to the CAD drawings.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Which levels shall have full, limited or no access to the key figures.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Which levels shall have full, limited or no access to the leveldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Which levels shall have full, limited or no access to the modeldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Which levels shall have full, limited or no access to the report layouts.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Which levels shall have full, limited or no access to the system settings.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Which levels shall have full, limited or no access to the work planning.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Which levels should be avalible, while creating elements?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Which period(s) the instruction relates to:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Which text will appear as header on drawing w/patterns</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Which timedata should be included in the calculated time for the basismodel</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Which worktype(s) the instruction relates to:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>While connecting a new object to object details...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Whole Word</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>Wi&amp;ndow</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Wide (Visible properties on drawing screen)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Win.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>WinArea</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>WinCir.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Window Percentage</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Window Polish</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Window Set</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Window cleaning</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Window cleaning calculation.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Window cleaning priority</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Window cleaning related data and parameters</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Window element types &amp; methods</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Window id</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Window method</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Window name</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows Authentication</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Windows Related Data</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Windows amount</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Windows area</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Windows circumference</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Windows frequency work</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>With/Without Time</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Work Plan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Work Planning:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Work Plans</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Work Type</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Work planning</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Work speed</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Work technical supplementary percentage</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Work&amp;plans</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Work.Avg.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>WorkType</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Workdays</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Working Time</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Working area</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Working area, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Working area, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Working months per year</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Working weeks per year</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Workplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Workplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Workplan connections</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Workplan info</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Workplan related costs</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Workplan(s)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Workplans</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Workplans Start and end time</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Workplans recalculated.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Workspeed</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Workspeed </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Workspeed and Pers. %-supp.</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Workstate</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Workstate Overrules Info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Workstate to New</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Worktype</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Worktype Filter Selection</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Worktypes and costs</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Worktypes/Costs</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X coordinates</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-value (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-file, placed in directory with access from all users of Kalvora</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm.  (10-10000 cm.)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff input flow control</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff output flow control</translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y coordinates</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-value (cm)</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/hour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>You can only see data, not save any changed.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>You can't execute this operation,&#13;
when you are in edit mode!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>You have a newer version of the program installed!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>You have no access rights to change level data.</translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>You have selected too many properties.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>You have the latest released version of the program installed!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>You have to restart the program to get effect of the update.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>You must be on the "properties" tabsheet to perform this action !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Zip-code, City</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zoom To Fit &amp;All</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zoom To Fit &amp;Selected</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% must be between 1 and 5000 %</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Active Plantype]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Active]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[All]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Any Value]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistant]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Changed]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Deleted]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[DrawingChanged]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Enter search string here]</translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Group A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Group B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Hidden]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inactive]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Left click] to see file in file explorer.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Locked]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[New]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[None]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Not Available]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Not used]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objects own data]</translation>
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
        <translation>[Per1: method-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: method-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: method-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: method-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Period Type]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plan Type]</translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Plantype %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Read]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Recent used]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Reviewed]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Some]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Spring: method-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Spring: method-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Standard method]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Supervisor]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Unassigned Filter]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Unassigned]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Unknown]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Unlocked]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Unused1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Unused2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Unused3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Unused4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Unused5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Unused6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Unused7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Unused8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Use customer related header texts</translation>
    </message>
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
        <source>_STD</source>
        <translation>_STD</translation>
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
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>and Show</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basis model</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>calculated during ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>changed to</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>costs</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>costs per m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>days/period</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>days/year</translation>
    </message>
    <message>
        <source>department</source>
        <translation>department</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>floor type</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frequency profile</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>has Workplan, with IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>hrs.</translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienic room type</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienic rooom type</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventory</translation>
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
        <translation>min:sec</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/hour</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/hour:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>not calculated</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>of this</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>outdoor</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>page(s)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>pcs.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>per %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per year</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>periods/year</translation>
    </message>
    <message>
        <source>person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritized</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>quality profile</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>referens set to -1</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>room group</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>service profile</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>suppl.time</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>w/o factor</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>walls</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>windows</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>with factor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>workplan</translation>
    </message>
</context>
</TS>
