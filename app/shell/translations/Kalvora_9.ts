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
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' is not a valid number</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' is not known</translation>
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
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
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
        <source>&amp;Files</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Frame On/Off</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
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
        <source>2 weeks</source>
        <translation>2 weeks</translation>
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
        <source>4 weeks</source>
        <translation>4 weeks</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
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
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; No connection &gt;&gt;</translation>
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
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptance Range</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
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
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Add Methods To Multiple Selected Objects</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Add Risc Points</translation>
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
        <source>Add object</source>
        <translation>Add object</translation>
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
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies
to all the other frequency profiles?</source>
        <translation>Are you sure that you want to copy selected frequencies
to all the other frequency profiles?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data
to all the other time columns?</source>
        <translation>Are you sure that you want to copy selected time data
to all the other time columns?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected
frequencies and reset them to the value 0?</source>
        <translation>Are you sure that you want to delete all the selected
frequencies and reset them to the value 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Are you sure that you want to delete all the selected
time and/or cost fields, and reset them to the value 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Are you sure that you want to delete this ceiling element?</translation>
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
        <source>Are you sure that you want to delete this object
and its connected elements?</source>
        <translation>Are you sure that you want to delete this object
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
        <source>Are you sure you want to create room drawings 
from DXF layer:</source>
        <translation>Are you sure you want to create room drawings 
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
        <source>Area/Circumf.</source>
        <translation>Area/Circumf.</translation>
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
        <source>Assign selected symbol to a room</source>
        <translation>Assign selected symbol to a room</translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Automatic fill our requirement default value, when inspection of room is done.</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Average daily time</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basis Model</translation>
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
        <source>Both basis and trim work</source>
        <translation>Both basis and trim work</translation>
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
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD Options</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD options (Kalvora) (*.opt)</translation>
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
        <source>Change Directory</source>
        <translation>Change Directory</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Change Time Format</translation>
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
        <source>Change incorrect programcodes?</source>
        <translation>Change incorrect programcodes?</translation>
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
        <source>Change...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Changing drawing quality ...</translation>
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
        <source>Cleaning Round</source>
        <translation>Cleaning Round</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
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
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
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
        <source>Copy Object Details From This Basismodel</source>
        <translation>Copy Object Details From This Basismodel</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</translation>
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
        <source>Counted at this point</source>
        <translation>Counted at this point</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Counter:</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Create rooms with drawing from active DXF layer with "closed polylines"</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Creating Rooms from DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criteria</translation>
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
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Current area</translation>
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
        <source>Customer</source>
        <translation>Customer</translation>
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
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Cutting... (Press Esc to cancel)</translation>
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
        <source>Data Bits</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Date: #1   Time: #2   /#3</translation>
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
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Department Selection</translation>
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
        <source>Dev. options</source>
        <translation>Dev. options</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Developer related options</translation>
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
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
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
        <source>Dock</source>
        <translation>Dock</translation>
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
        <source>Don't show this message again.</source>
        <translation>Don't show this message again.</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</translation>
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
        <source>Dsr output flow control</source>
        <translation>Dsr output flow control</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr input flow control</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>ERROR! - Column already used!</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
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
        <source>Enter name</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>External Drawings</translation>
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
        <source>Floor_x</source>
        <translation>Floor</translation>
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
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>For example if a drawing is deleted and the room is deleted afterwards.</translation>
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
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Freq. profile</translation>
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
        <source>Full furnished</source>
        <translation>Full furnished</translation>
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
        <source>Get a standard digitizer profile</source>
        <translation>Get a standard digitizer profile</translation>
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
        <source>Has one or more active inspections connected.
If this is a copy of the original database, please select "No" to keep inspection files...

Should active inspection files be deleted?</source>
        <translation>Has one or more active inspections connected.
If this is a copy of the original database, please select "No" to keep inspection files...

Should active inspection files be deleted?</translation>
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
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mport ...</translation>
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
        <source>Import System Data</source>
        <translation>Import System Data</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Import System Fonts</translation>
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
        <source>Import WorkPlan Object Details</source>
        <translation>Import WorkPlan Object Details</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Import system data ?</translation>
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
        <source>Incorrect object header.</source>
        <translation>Incorrect object header.</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/Number</translation>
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
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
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
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Inverted Search (Opposite Of Search Criteria)</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investment...</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.
Please select activity status as grid type for this assignment.</source>
        <translation>It's not possible to assign Inactivity through current selected grid type.
Please select activity status as grid type for this assignment.</translation>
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
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Level Graphics</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Level Names</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Level information</translation>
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
        <source>Loading...</source>
        <translation>Loading...</translation>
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
        <source>Measure unit:</source>
        <translation>Measure unit:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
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
        <source>Model</source>
        <translation>Model</translation>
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
        <source>More...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Mouse over</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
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
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Multiselect</translation>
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
        <source>New area</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>No inspection</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>No rooms could be made: select the level the rooms go under in the tree.</translation>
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
        <source>Normal furnished</source>
        <translation>Normal furnished</translation>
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
        <source>Note</source>
        <translation>Note</translation>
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
        <source>ON</source>
        <translation>ON</translation>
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
        <source>Operation not allowed on sorted list</source>
        <translation>Operation not allowed on sorted list</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Operations with daily frequencies, will be executed in these periods</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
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
        <source>Outdoor Set</source>
        <translation>Outdoor Set</translation>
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
        <source>PDF Files</source>
        <translation>PDF Files</translation>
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
        <source>Periodic 2</source>
        <translation>Periodic 2</translation>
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
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Please enter the "real" size of a part of the level graphics,
and afterwards pointing it out on the screen (left/right or top/buttom)</translation>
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
        <source>Position:</source>
        <translation>Position:</translation>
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
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Print Section (to PDF)</translation>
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
        <source>Procentage</source>
        <translation>Procentage</translation>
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
        <source>Program type</source>
        <translation>Program type</translation>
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
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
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
        <source>Quality Profile</source>
        <translation>Quality Profile</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Quality Profile Connection</translation>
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
        <source>Reading ...</source>
        <translation>Reading ...</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Recalculation progress info</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Recall default</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Refresh the drawing</translation>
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
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Requirement Definition</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Reset colors to DXF</translation>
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
        <source>Risc Points</source>
        <translation>Risc Points</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Room Group</translation>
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
        <source>Room texts</source>
        <translation>Room texts</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rooms</translation>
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
        <source>Rts input flow control</source>
        <translation>Rts input flow control</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Run selection</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>S&amp;elect All</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/C</translation>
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
        <source>Scale Drawing</source>
        <translation>Scale Drawing</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Scale Level Graphics</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Scale Selected Level Graphics</translation>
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
        <source>Search value is not a number</source>
        <translation>Search value is not a number</translation>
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
        <source>Select Basis Model(s)</source>
        <translation>Select Basis Model(s)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Select Individual</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Select a destination directory</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Select a filename format</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Select an object type:</translation>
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
        <source>Select the rejection point:</source>
        <translation>Select the rejection point:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Select the rejection values on checkmark(s):</translation>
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
        <source>Send to Back</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sends information from general and advanced tab-sheet to the selected com-port.</translation>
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
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Set sensitivity of digitizer mouse movements.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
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
        <source>Short/Column Name</source>
        <translation>Short/Column Name</translation>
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
        <source>Show Name</source>
        <translation>Show Name</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Show Time/Costs As</translation>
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
        <source>Show info:</source>
        <translation>Show info:</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Show only used tasks</translation>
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
        <source>Shown data:</source>
        <translation>Shown data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Shown tasks</translation>
    </message>
    <message>
        <source>Shown trim round
(Use [Shift]+button to multiselect)</source>
        <translation>Shown trim round
(Use [Shift]+button to multiselect)</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Simple calculation data, minutes</translation>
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
        <source>Snap to grid</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Special Sampling Plan (Joint)</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Spring cleaning</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standard Method</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <source>Supervisor</source>
        <translation>Supervisor</translation>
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
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>System data file is missing !</translation>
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
        <source>Team</source>
        <translation>Team</translation>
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
        <source>Test of the digitizer settings</source>
        <translation>Test of the digitizer settings</translation>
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
        <source>Text layouts</source>
        <translation>Text layouts</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>The Result Field exists on this sheet or on one of the sub sheets!</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.
Please try again.</source>
        <translation>The change cannot be undone while data are being stored.
Please try again.</translation>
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
        <source>The previous selected directory NO LONGER EXISTS!
( # )</source>
        <translation>The previous selected directory NO LONGER EXISTS!
( # )</translation>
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
        <source>The user index exists!</source>
        <translation>The user index exists!</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,
and entering the additional requirements list and
even thou this requirement isn't entered, when leaving the room,
and in Tulm going back to the room list,
this additional requirement is filled out with the default value.</source>
        <translation>Then inspecting a room, using Tulm Quality Inspection,
and entering the additional requirements list and
even thou this requirement isn't entered, when leaving the room,
and in Tulm going back to the room list,
this additional requirement is filled out with the default value.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>There are no default font defined!</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!
Change settings in the Basisset.</source>
        <translation>There is no valid link between this basismodels set and the objects set!
Change settings in the Basisset.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".

Please check settings in System &amp; Database Options.</source>
        <translation>There seams to be some trouble with the "Calendar Profile File".

Please check settings in System &amp; Database Options.</translation>
    </message>
    <message>
        <source>There seems to be some problems
with deleting current level!</source>
        <translation>There seems to be some problems
with deleting current level!</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.

Please contact Brinlow.</source>
        <translation>This system data file is missing or not pressent in UserTemplate directory.

Please contact Brinlow.</translation>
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
        <source>Time/round</source>
        <translation>Time/round</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Time/year</translation>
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
        <source>To prevent overwriting data you may have changed,
this import adds the system data to your current data.
Therefor you may experince that one or more data will
appear in duplets after this import.

Do you want to continue importing the system data?</source>
        <translation>To prevent overwriting data you may have changed,
this import adds the system data to your current data.
Therefor you may experince that one or more data will
appear in duplets after this import.

Do you want to continue importing the system data?</translation>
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
        <source>Transparent background color</source>
        <translation>Transparent background color</translation>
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
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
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
        <source>Type of scaling</source>
        <translation>Type of scaling</translation>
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
        <source>Unit</source>
        <translation>Unit</translation>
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
        <source>Updating data is necessary</source>
        <translation>Updating data is necessary</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Use this as a standard method for the object.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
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
        <source>Validate and correct programcodes.</source>
        <translation>Validate and correct programcodes.</translation>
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
        <source>Waste/Dust/Stains</source>
        <translation>Waste/Dust/Stains</translation>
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
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Which timedata should be included in the calculated time for the basismodel</translation>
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
        <source>Window cleaning related data and parameters</source>
        <translation>Window cleaning related data and parameters</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>WorkType</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Workplan X</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Workstate</translation>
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
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>You can only see data, not save any changed.</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.
This means that all basismodels with a "wrong" (to high) programcode,
will be changed to a valid one, and can NOT be set back to the original.

Do you still want to continue?</source>
        <translation>You have selected to validate and correct programcodes.
This means that all basismodels with a "wrong" (to high) programcode,
will be changed to a valid one, and can NOT be set back to the original.

Do you still want to continue?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>You have selected too many properties.</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before
you change change/modify tasks or methods</source>
        <translation>You must select ''Show All'' tasks, before
you change change/modify tasks or methods</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% must be between 1 and 5000 %</translation>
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
        <source>[Left click] to see file in file explorer.
[Right click] to execute file.</source>
        <translation>[Left click] to see file in file explorer.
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
