<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kalvora</name>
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
        <source>% time-difference between furnish levels.</source>
        <translation>% time-difference between furnish levels.</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Estimated time: %2    Remaining time: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 Free text part(s) were found and deleted.</translation>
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
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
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
        <source>&amp;Several Rounds</source>
        <translation>&amp;Several Rounds</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Sheets</translation>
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
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</translation>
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
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Accept only one drawn "room" per registration.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptance Range</translation>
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
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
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
        <source>All (*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>All Available</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>All periods</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allocated: %1   Free:%2</translation>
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
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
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
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Are you sure that you want to delete this adress?</translation>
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
        <source>Are you sure that you want to delete this object</source>
        <translation>Are you sure that you want to delete this object</translation>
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
        <source>Area based</source>
        <translation>Area based</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Area based calculation data, min/m²</translation>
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
        <source>Area-based time data</source>
        <translation>Area-based time data</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Area/Circumf.</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Arrow cursor</translation>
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
        <source>Assign basismodel:</source>
        <translation>Assign basismodel:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Assign department:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Assign quality profile:</translation>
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
        <source>Assign workplan:</source>
        <translation>Assign workplan:</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Assigned workplans</translation>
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
        <source>At most %1 items can be marked.</source>
        <translation>At most %1 items can be marked.</translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Automatic fill our requirement default value, when inspection of room is done.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatic log-in activated...</translation>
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
        <source>Average daily costs</source>
        <translation>Average daily costs</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Average daily costs_Short</translation>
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
        <source>Average daily working area, #</source>
        <translation>Average daily working area, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Avg. daily time</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Axis, Grids and Guidelines</translation>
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
        <source>Basis Models</source>
        <translation>Basis Models</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basis Set</translation>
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
        <source>Basis/Trim</source>
        <translation>Basis/Trim</translation>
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
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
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
        <source>Both basis and trim work</source>
        <translation>Both basis and trim work</translation>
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
        <source>Building Group</source>
        <translation>Building Group</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Building Part</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Building number</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - Axis, Grids and Guidelines.....</translation>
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
        <source>Calculate Accumulated Sums...</source>
        <translation>Calculate Accumulated Sums...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Calculate Areas On / Off (Professional / Draft)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Calculate level when changed and saved.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Calculation options</translation>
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
        <source>Cancelx</source>
        <translation>Cancel</translation>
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
        <source>Cannot write the file.</source>
        <translation>Cannot write the file.</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps lock: ON</translation>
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
        <source>Change Pass&amp;word</source>
        <translation>Change Pass&amp;word</translation>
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
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Change Worktype (On Slelected Methods)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Change background</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Change font</translation>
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
        <source>Change or Create a New Customerdatabase</source>
        <translation>Change or Create a New Customerdatabase</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Change the User Index</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Change time format (settings can be changed in usersettings)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Change to ID</translation>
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
        <source>Changing drawing quality ...</source>
        <translation>Changing drawing quality ...</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Checking data...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Checking website for updates.  Please wait...</translation>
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
        <source>Circumference based</source>
        <translation>Circumference based</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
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
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Close the selected digitizer profile</translation>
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
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Color On/Off</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Colors (F/B)</translation>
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
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Comment/Note</translation>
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
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Contact Types</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Contact-tab visible?</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Copy Methods From PlanType %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copy Object Details From This Basismodel</translation>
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
        <source>Copy To Clipboard</source>
        <translation>Copy To Clipboard</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Copy frequencies</translation>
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
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Copying... (Press Esc to cancel)</translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Create rooms with drawing from active DXF layer with "closed polylines"</translation>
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
        <source>Current location:</source>
        <translation>Current location:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Current object</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Current set:</translation>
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
        <source>Customer are missing needed connections</source>
        <translation>Customer are missing needed connections</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Customer database:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Customer number</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF drawing (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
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
        <source>Database options</source>
        <translation>Database options</translation>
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
        <source>Decimals</source>
        <translation>Decimals</translation>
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
        <source>Default selected value:</source>
        <translation>Default selected value:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Default:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Delete ALL drawing data on selected room(s)</translation>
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
        <source>Delete free text information</source>
        <translation>Delete free text information</translation>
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
        <source>Delete specific free drawing text line from selected</source>
        <translation>Delete specific free drawing text line from selected</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Delete text from selected room(s)</translation>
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
        <source>Department</source>
        <translation>Department</translation>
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
        <source>Department data</source>
        <translation>Department data</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Department related costs</translation>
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
        <source>Details</source>
        <translation>Details</translation>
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
        <source>Directory</source>
        <translation>Directory</translation>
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
        <source>Do not automatically connect any methods.</source>
        <translation>Do not automatically connect any methods.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation>Do you want to change</translation>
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
        <source>Don't show any warning</source>
        <translation>Don't show any warning</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Don't show this message again.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Done...</translation>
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
        <source>Drawing/Legend</source>
        <translation>Drawing/Legend</translation>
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
        <source>Edit Sheet</source>
        <translation>Edit Sheet</translation>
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
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Enable The Possibility To Change "Input Type"</translation>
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
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <source>Error loading list!</source>
        <translation>Error loading list!</translation>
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
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Error!!!</translation>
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
        <source>Factor info</source>
        <translation>Factor info</translation>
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
        <source>File Name</source>
        <translation>File Name</translation>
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
        <source>Find F&amp;irst</source>
        <translation>Find F&amp;irst</translation>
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
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Fix "Unique ID" Problems On Customer</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Flip the background and foreground colors</translation>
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
        <source>Floor Group</source>
        <translation>Floor Group</translation>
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
        <source>Floor info-tab visible?</source>
        <translation>Floor info-tab visible?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Floor number</translation>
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
        <source>Folder do NOT exist !!!</source>
        <translation>Folder do NOT exist !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Folder is existing and OK</translation>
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
        <source>Fonts</source>
        <translation>Fonts</translation>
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
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Force Changing "Unique ID" on Selected Levels</translation>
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
        <source>Freq. profile</source>
        <translation>Freq. profile</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>Frequency &amp;Table ...</translation>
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
        <source>Frequency profile</source>
        <translation>Frequency profile</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>From Basismodel:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>From other user</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Full Collaps</translation>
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
        <source>Furnish free</source>
        <translation>Furnish free</translation>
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
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Getting Started (&amp;Quick Guide) ...</translation>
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
        <source>Grouping B</source>
        <translation>Grouping B</translation>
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
        <source>Height (mm)</source>
        <translation>Height (mm)</translation>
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
        <source>Hide Deleted Levels</source>
        <translation>Hide Deleted Levels</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Hide Time</translation>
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
        <source>Hrs - Hours</source>
        <translation>Hrs - Hours</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID exists!</translation>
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
        <source>ISO Codes...</source>
        <translation>ISO Codes...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-code</translation>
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
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Include only room groups, rooms and room parts in result.</translation>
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
        <source>Insert own formula</source>
        <translation>Insert own formula</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Insert result field</translation>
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
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspection Result, Accepted/Rejected</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspection select</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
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
        <source>Invalid data type for '%1'</source>
        <translation>Invalid data type for '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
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
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Invert Selection (&amp;Only Rooms)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Inverted Search (Opposite Of Search Criteria)</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investment...</translation>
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
        <translation>Key Figures</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Key Figures:</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Key info</translation>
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
        <source>Last changed: %1</source>
        <translation>Last changed: %1</translation>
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
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Length Error !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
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
        <source>Level and tab options</source>
        <translation>Level and tab options</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Level data</translation>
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
        <source>LevelType:</source>
        <translation>LevelType:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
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
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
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
        <source>Look for updates every</source>
        <translation>Look for updates every</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Look for updates without asking first.</translation>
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
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Manually Selecting Customerdatabase...</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Manually entered time data for one or more furnish levels.</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Material...</translation>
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
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>Met&amp;hods</translation>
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
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metric Unit System (cm/m/m2)</translation>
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
        <source>Missing Customer</source>
        <translation>Missing Customer</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Missing file</translation>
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
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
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
        <source>NIR Hygiene Profile</source>
        <translation>NIR Hygiene Profile</translation>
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
        <source>NIR Profile</source>
        <translation>NIR Profile</translation>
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
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Name on report</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Narrow</translation>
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
        <source>New Font</source>
        <translation>New Font</translation>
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
        <source>Next</source>
        <translation>Next</translation>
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
        <source>No</source>
        <translation>No</translation>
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
        <source>No new program-update available!</source>
        <translation>No new program-update available!</translation>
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
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <source>Not counted at this point</source>
        <translation>Not counted at this point</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Not default font!</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Not implemented!</translation>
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
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Notes-tab visible?</translation>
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
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jects</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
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
        <source>Objects</source>
        <translation>Objects</translation>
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
        <source>On creating customer, suggest setting data relations</source>
        <translation>On creating customer, suggest setting data relations</translation>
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
        <source>Online update</source>
        <translation>Online update</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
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
        <source>Organization ID:</source>
        <translation>Organization ID:</translation>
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
        <source>Other color....</source>
        <translation>Other color....</translation>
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
        <source>Other programs:</source>
        <translation>Other programs:</translation>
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
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Outdoor Set</translation>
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
        <source>Over:</source>
        <translation>Over:</translation>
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
        <source>PDF Files</source>
        <translation>PDF Files</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>PRINT SCREEN: %1</translation>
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
        <source>Parameter texts and standard values</source>
        <translation>Parameter texts and standard values</translation>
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
        <source>Pause Sync</source>
        <translation>Pause Sync</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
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
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Period 1 Programs</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Period 2 Programs</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Period 3 Programs</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Period Type</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Period factor</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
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
        <source>Periodic 2</source>
        <translation>Periodic 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodic 2 Work</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodic/Spring</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodic/Spring cleaning</translation>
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
        <source>Personnel</source>
        <translation>Personnel</translation>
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
        <source>Pgm.</source>
        <translation>Pgm.</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Pgm. codes</translation>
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
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Platform info:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Please be aware that these settings are set back to their&#13;
original state at program restart.</translation>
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
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Please reduce the amount to be able to select additional information.</translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation>Please wait, while loading</translation>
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
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Press Ctrl+%1 to enable or disable object</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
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
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Print &amp;Bulk/Multiselected to PDF ...</translation>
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
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Printed using Kalvora, ver. # from Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritizing Task(s)</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Problemdomain Translate File</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Procentage</translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Product Version: %1</translation>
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
        <source>Professional</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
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
        <source>Program location:</source>
        <translation>Program location:</translation>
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
        <source>Programfiles:</source>
        <translation>Programfiles:</translation>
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
        <source>Property &amp;Layout ...</source>
        <translation>Property &amp;Layout ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Property layout</translation>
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
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Quality Inspection:</translation>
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
        <source>Quality Profiles</source>
        <translation>Quality Profiles</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Quality inspection</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Quality profile</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>REVERT - Acceptance is outside selected range</translation>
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
        <source>Reading ...</source>
        <translation>Reading ...</translation>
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
        <source>Recalculate</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Recalculate Actual &amp;Level ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Recalculate area from drawing data on selected room(s)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Recalculate from CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Recalculation functionality</translation>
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
        <source>Recieve</source>
        <translation>Recieve</translation>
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
        <source>Refresh the drawing</source>
        <translation>Refresh the drawing</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</translation>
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
        <source>Reject room</source>
        <translation>Reject room</translation>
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
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Remain in creationmode, until escape/cancel...</translation>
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
        <source>Remove Unique ID Dublets</source>
        <translation>Remove Unique ID Dublets</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Renumber indexes on selected levels</translation>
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
        <source>Repair customer-database?</source>
        <translation>Repair customer-database?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Repair user-database?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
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
        <source>Requirement Definition</source>
        <translation>Requirement Definition</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Reset Icon State</translation>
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
        <source>Resolution: </source>
        <translation>Resolution: </translation>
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
        <source>Resume Sync</source>
        <translation>Resume Sync</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risc Points</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Room Group</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Room Groups</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Room Texts</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Room drawing texts</translation>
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
        <source>Room texts</source>
        <translation>Room texts</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rooms</translation>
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
        <source>Rts input flow control</source>
        <translation>Rts input flow control</translation>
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
        <source>S&amp;elect All</source>
        <translation>S&amp;elect All</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>S&amp;elect Period</translation>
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
        <source>SQL Server</source>
        <translation>SQL Server</translation>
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
        <source>Sa&amp;laries ...</source>
        <translation>Sa&amp;laries ...</translation>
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
        <source>Save search profile,</source>
        <translation>Save search profile,</translation>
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
        <source>Save to quick ref.</source>
        <translation>Save to quick ref.</translation>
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
        <source>Scale level graphics</source>
        <translation>Scale level graphics</translation>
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
        <source>Search list</source>
        <translation>Search list</translation>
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
        <source>Secondary info-tab visible?</source>
        <translation>Secondary info-tab visible?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Section Layouts</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Section layout list</translation>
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
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Select All &amp;Visible Rooms</translation>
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
        <source>Select Individual</source>
        <translation>Select Individual</translation>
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
        <source>Select an object type:</source>
        <translation>Select an object type:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Select as default/used digitizer</translation>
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
        <source>Select search</source>
        <translation>Select search</translation>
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
        <source>Selected</source>
        <translation>Selected</translation>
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
        <source>Selected room(s) (on drawing)</source>
        <translation>Selected room(s) (on drawing)</translation>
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
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sends information from general and advanced tab-sheet to the selected com-port.</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Seperate Tri&amp;m Time</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Service Profile</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Service Profile Selection</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Service Profiles</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Service level</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Service profile-tab visible?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Set Alternate SQL User-DB Name</translation>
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
        <source>Set digitizer buttons</source>
        <translation>Set digitizer buttons</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Set floortype and methods (on new levels)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Set sensitivity of digitizer mouse movements.</translation>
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
        <source>Several</source>
        <translation>Several</translation>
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
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Sho&amp;w text on toolbar buttons</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Short name</translation>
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
        <source>Show as</source>
        <translation>Show as</translation>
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
        <source>Show info:</source>
        <translation>Show info:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Show latest revision history ...</translation>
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
        <source>Show title</source>
        <translation>Show title</translation>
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
        <source>Shown Trim &amp;Rounds</source>
        <translation>Shown Trim &amp;Rounds</translation>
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
        <source>Simple calculation data, minutes</source>
        <translation>Simple calculation data, minutes</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Simple time-based data</translation>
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
        <source>Slet Alle Objekter</source>
        <translation>Slet Alle Objekter</translation>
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
        <source>Spanis&amp;h</source>
        <translation>Spanis&amp;h</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Special Sampling Plan (Joint)</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Spring Cleaning Work</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Spring cleaning</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Square cursor</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standard Method</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standard setting</translation>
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
        <source>Starting basismodel recalc.</source>
        <translation>Starting basismodel recalc.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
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
        <source>Stratification Plan</source>
        <translation>Stratification Plan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>String list does not allow duplicates</translation>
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
        <source>Supervisor</source>
        <translation>Supervisor</translation>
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
        <source>Surface Soil</source>
        <translation>Surface Soil</translation>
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
        <source>System sheet</source>
        <translation>System sheet</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>T&amp;ime Table ...</translation>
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
        <source>Task based cost data</source>
        <translation>Task based cost data</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Task based time data</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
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
        <source>Template files location:</source>
        <translation>Template files location:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Temporary named as specific selection?</translation>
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
        <source>Text Size</source>
        <translation>Text Size</translation>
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
        <source>Texts. short</source>
        <translation>Texts. short</translation>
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
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>The Result Field exists on this sheet or on one of the sub sheets!</translation>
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
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>The connection to userdatabase have been changed.&#13;
The program have to restart...</translation>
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
        <source>The element already exists.</source>
        <translation>The element already exists.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>The error can occur when an owner of an object is deleted.</translation>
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
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>The section layout "%1" cannot be deleted: the section "%2" uses it.</translation>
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
        <source>There is a new version of the program to download!</source>
        <translation>There is a new version of the program to download!</translation>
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
        <source>Thorough</source>
        <translation>Thorough</translation>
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
        <source>Thorough floor or inventory</source>
        <translation>Thorough floor or inventory</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Thorough floor or inventory, devided</translation>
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
        <source>Thorough_x</source>
        <translation>Thorough</translation>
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
        <source>Time/round</source>
        <translation>Time/round</translation>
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
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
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
        <source>To back</source>
        <translation>To back</translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Too few eligible rooms for the sample, missing:</translation>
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
        <source>Trim Round</source>
        <translation>Trim Round</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trim work</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trim-based time data</translation>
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
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>USER-ID DO NOT EXIST.&#13;
Please select another....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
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
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unique ID</translation>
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
        <source>Updating %1</source>
        <translation>Updating %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Updating Done...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Updating data is necessary</translation>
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
        <source>Use defined ISO-code names</source>
        <translation>Use defined ISO-code names</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Use defined symbol layer names</translation>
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
        <source>Used calendar</source>
        <translation>Used calendar</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>User Defined %1</translation>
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
        <source>User index exists!</source>
        <translation>User index exists!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>User index:</translation>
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
        <source>Username:</source>
        <translation>Username:</translation>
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
        <source>View Picture</source>
        <translation>View Picture</translation>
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
        <source>Visible D&amp;XF Graphics</source>
        <translation>Visible D&amp;XF Graphics</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Visible Graphics/Images</translation>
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
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>W.C.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>WP Frequencies</translation>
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
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Wall Set</translation>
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
        <source>Weekplanning display mode</source>
        <translation>Weekplanning display mode</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Which levels should be avalible, while creating elements?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Which timedata should be included in the calculated time for the basismodel</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>While connecting a new object to object details...</translation>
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
        <source>Width (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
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
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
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
        <source>Work type</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Work&amp;plans</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>WorkType</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Working area, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Workplan X</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Workplan related costs</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Workplans Start and end time</translation>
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
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff input flow control</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff output flow control</translation>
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
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yearly</translation>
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
        <source>You have selected too many properties.</source>
        <translation>You have selected too many properties.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>You have the latest released version of the program installed!</translation>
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
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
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
        <source>[Active]</source>
        <translation>[Active]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Enter search string here]</translation>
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
        <source>[None]</source>
        <translation>[None]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Not Available]</translation>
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
        <source>[Spring: method-1]</source>
        <translation>[Spring: method-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Spring: method-2]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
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
        <source>[W]</source>
        <translation>[W]</translation>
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
        <source>and expanding data.</source>
        <translation>and expanding data.</translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation>and its connected elements?</translation>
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
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation>is not a valid integer value</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation>marked object(s) to:</translation>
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
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>page(s)</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritized</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation>the quick search profile buttons.</translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation>to either disc or</translation>
    </message>
</context>
</TS>
