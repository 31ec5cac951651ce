<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Antal: %1	Skift: %2	Skift+: %3</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> ver.</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" er ikke en plantype for denne kunde: angiv en plantype fra 0 til 4, som kunden bruger.</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive bruger(e) blev fundet og behandlet.</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 afdeling(er) rettet</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² pr. time</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/time</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/time</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (uændret)</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;let</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Periode 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Periode 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Periode 3'</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) valgte elementer</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) valgte elementer</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Notér, søg, kontrollér &amp; ret)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 måned</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uge</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uger</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 uger</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 uger</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet findes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Adg.niveauer</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Adgangsniveau</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definition af adgangsniveauer</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Adgangsinfo:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Adgang til onlineopdatering:	Niveau 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Udført - der blev ikke fundet sammenfaldende id'er.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Handling......</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktiv slutdato</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Tilføj metode</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Tilføj objekt</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-billedfil (*.jpg);;JPEG-billedfil (*.jpeg);;Bitmaps (*.bmp);;Ikoner (*.ico);;Udvidede metafiler (*.emf);;Metafiler (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Alt tilgængeligt arbejde</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle gns.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Er du sikker på, at indstillingerne for "Kalvora"s hovedvindue skal nulstilles?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Er du sikker på, at ALLE vinduesindstillinger skal slettes fra registreringsdatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Er du sikker på, at du vil skifte arbejdsplanens plantype&#13;
fra plantype %1 til %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Er du sikker på, at du vil slette dette loftelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Er du sikker på, at du vil slette dette gulvelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Er du sikker på, at du vil slette denne gruppe?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Er du sikker på, at du vil slette dette inventarelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Er du sikker på, at du vil slette denne metode?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Er du sikker på, at du vil slette dette udendørselement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Er du sikker på, at du vil slette dette tillægstidselement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Er du sikker på, at du vil slette dette udefinerede element?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Er du sikker på, at du vil slette denne bruger?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Er du sikker på, at du vil slette dette vægelement?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Er du sikker på, at du vil slette dette vindueselement?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Arealplanlægning</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Arealplanlægning / tildeling af arbejde</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolonner for areal og tid</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Areal brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Arealdetaljer</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Areal netto</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Arealvisning</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Areal+</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Areal:</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Tild. basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Tild. trim</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Tildel valgte arbejdsplan(er)</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Tildel til gruppering A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Tildel til gruppering B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Tildel arbejde</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Tildel valgte 'rum' til den aktive arbejdsplan.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Tildel til alle objekt-/arbejdstyper</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Tildel arbejde</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Tildelt / planlagt arbejde</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Tildelte bygningsetager:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Tildelte bygninger:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Tildelte omkostningsgrupper</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Tildelte rums samlede areal:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Tildelte rums samlede omkreds:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Tildelte rums samlede højde:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Tildelte rums samlede volumen:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Tildelte rums samlede vægareal:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Tildelt i alt:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Tildelt med tid:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Tildelt arbejde</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tildelt:</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling af "omkostningsgruppe %1" til bestemte typer arbejde (objekt-/arbejdstype).
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling af "omkostningsgruppe %1" til bestemte typer arbejde (objekt-/arbejdstype).&#13;
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Opret automatisk</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosum</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Fundne autoincrement-indeks</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Gns. beregning</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Gennemsnitligt dagligt produktionsareal</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gennemsnitlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gennemsnitligt dagligt arbejdsareal</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Gns.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Gns. %1/time</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Gns. %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Gns. aktiv %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Gns. i alt %1</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbejde</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis-/skiftarbejde</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Byg.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Byg.Sk.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Byg.Sk.+</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Bygninger, etager og rum</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Spring kontrollen af kørende program over</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-tegning</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tegning:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>LOFT</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan ikke indsætte arkreference!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan ikke sikkerhedskopiere databasen til %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan ikke læse %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cellens placering ligger uden for arket: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrér</translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Skift ISO-koder</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Skift plantypeforbindelse (vær opmærksom)</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Skift skrifttype...</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Skift navne</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Skift objektrelationer</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Skift tidsformat (indstillingen kan ændres i brugerindstillingerne)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Skift tidsformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Foretagne ændringer</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Kontrollér entydige indeks</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Kontrollér/ret "entydige indeks" på niveauer</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Kontrollerer entydige indeks</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Omkr.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Omkr.+</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Reng.dage</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Ryd søgeresultater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Luk Kalvora</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Kolonnebredde</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Kolonnebredde...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Antal kolonner</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Antal kolonner...</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Antal decimaler</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommaseparerede filer (*.csv);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Tilknyttede niveauer:</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Forbindelser mellem basismodellens metoder og gulv.</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Kopiér objektdetaljer fra arbejdsplan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Kopiér den valgte arbejdsplans objektdetaljer til alle valgte arbejdsplaner (i denne visning).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Omkostning</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Omkostningsdetaljer</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Omkostningsgrupper</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle afdelings "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle arbejdsplans "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Omkostning/time</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Omkostninger</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oprettet:</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kli&amp;p</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Dags dato</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelt objekt</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Kundedatabasens informationsfil findes ikke!</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Kunderelateret</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SLETNING</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Dansk lang dato</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Dansk kort dato</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datareparation</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasedatoer</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasereparationsværktøj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dage</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dage pr. år</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Decimaltal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Decimaltal, standard</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Standardobjekt-/arbejdstyper</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standardtildeling af arbejde</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Defineret i arbejdsplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitioner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Slet %1 i %2 mappe(r)?</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Slet ALLE fundne filer</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Slet alle vinduesindstillinger (placering osv.)</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Slet forbindelsen til billedet.</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Slet valgt fil</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Slet ark</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slet bruger</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Udv.-indst.</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Indstillinger for udviklere</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Udfør std. trimarbejde</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Vil du nulstille adgangskoden for den valgte bruger?
&#13;Adgangskoden bliver %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Vil du starte handlingen 'Find inaktive brugere'?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Gem ikke kategorioplysninger.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Gem ikke objekt</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Gem ikke oplysninger om tillægstid.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEJL! - Kolonnen er allerede brugt!</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Økonomi</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Økonomi:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Redigér ark</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Redigér ark</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Tom streng</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Engelsk lang dato</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Engelsk kort dato</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Fejl ved tildeling af data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Fejl ved beregning af afdelingens tider</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fejl ved afslutning af jobbet</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Fejlinfo...</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fejl ved lagring af tider</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Fejl ved opdatering af arealtotaler</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Fundne fejl</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Fundne og rettede fejl</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Jævn planlægning, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Jævn planlægning, valgte</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Eks</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Udelad arbejdsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportér...</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Filversion: </translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Filstørrelse:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Find 'inaktive brugere'</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Find inaktive brugere...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afsluttet</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Gulvtypens relation til rum!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Et.Sk.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Et.Sk.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Skift skriftstørrelse (planlægningssummer)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Skriftfarve</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formel...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formler</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Ramme...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Ledige arbejdsplanopgaver.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledig:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Frekv.profiler/trim</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frekvensprofiler for arbejdsplanens lokalt definerede objekter/metoder</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Fra arbejdsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Fra aktuel position</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Fra toppen</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Fuld adgang - kan redigeres</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gæstetype %1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Gitre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Gruppe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Gruppe B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Gruppering A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Gruppering A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppering B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Gruppering B: %1</translation>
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
        <translation>Gæst %1</translation>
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
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjælp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjælp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hjælpeindeks</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Importér basismodellens objektdetaljer</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Importér arbejdsplanens objektdetaljer</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importér systemark...</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Medtag arbejdsplan</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initialer</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Angiv en direkte sti til en database</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Angiv sti</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Indsæt kolonne</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Indsæt kæde</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Indsæt egen formel</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Indsæt resultatfelt</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Indsæt række</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regler for indsættelse</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Intern id =</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investering</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investering...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investeringer</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøgletal</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nøgletal:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Opsætning af nøgleplanlægning</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Nøgleplanlægning, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Nøgleplanlægning, valgte</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Senest online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Senest ændret:</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Venstrejustér</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Niveaudata:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Niveaunavne</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Niveaudata</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Niveausum med IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Niveau med IDX</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrøn</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Begrænset adgang - kan læses</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Indlæs fra fil...</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Indlæser:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Vælg en brugerdatabase manuelt</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Markér som resultatfelt...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Materiale...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialer</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Manglende autoincrement-indeks (repareret)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Manglende autoincrement-indeks (kan ikke ændres)</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modeldata:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Modeldata</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mere...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Flervalg</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Oplysninger om ny bruger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen adgang</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Der blev ikke fundet inaktive brugere</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Ikke-grupperede rum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordisk kort dato</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Normtid</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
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
        <translation>Norsk lang dato</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norsk kort dato</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Ikke en celle: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Ikke alle kommandoer blev udført.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>UDENDØRS</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Objekt / metode</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Objektdetaljer</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Objekt-/arbejdstype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/arbejdstype:</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttype-id mellem objekter og objektsæt.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Kun med tid</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Åbn valgt database</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Handlingen 'Find inaktive brugere' blev afbrudt.</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Andre parametre</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andre begrænsninger</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Andet arbejde, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Andet arbejde, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Andet arbejde, type 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Udendørsarbejde</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Egen tid/omkostninger</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Egen tid:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Egen:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Pak databasetabeller og fjern gamle indeks</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Pakker tabeller og opdaterer indeks</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Rude(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Rude(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Rude(S)</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parametertekster og -værdier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Delvist ledige arbejdsplanopgaver.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Delvist planlagte opgaver.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Delvist valgte opgaver.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+hovedr.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodefaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelængde</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisk 1, 2 &amp;&amp; hovedrengøring</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personale/grupper</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm</source>
        <translation>Pgm</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Placeret først (før grupperede rum)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Placeret sidst (efter grupperede rum)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan-ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planlagte opgaver.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantype:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Angiv og bekræft adgangskoden</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Angiv den nuværende adgangskode</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Angiv den direkte sti til en database:</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Tryk på knappen "Reparér" for at reparere den valgte database med de valgte indstillinger.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Læs resultatet af reparationen i denne log</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Vælg enten en brugerdatabase eller en kundedatabase.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Vælg en eller flere indstillinger, der skal kontrolleres/rettes under reparationen af kundedatabasen.</translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vis udskrift...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Udskriv ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Udskriv...</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printeropsætning</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritering af opgave(r)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Prioritet 1-opgave</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Prioritet 2-opgave</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Prioritet 3-opgave</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Produktversion: </translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Produktionsareal</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Programnøgle</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programnøgle - periodelængde: %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Kvalitetsinspektion:</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Kvalitetsinsp.</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspektion</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Læs</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Læs/skriv</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Genopbygningen mislykkedes.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Genopbygningen lykkedes.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Genopbygning:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Genopbygger</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Senest valgte kundedatabaser</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Genindlæs data</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Bemærkning 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Bemærkning 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Bemærkninger/kommentarer</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Fjern beskadigede ejer-id'er for afdelinger</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Fjern beskadigede niveauafdelinger og forbindelser</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Fjern beskadigede niveauer</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Fjern beskadigede arbejdsplaner og forbindelser</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Fjern markering som resultatfelt</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Fjerner beskadigede niveauer fra databasen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Fjerner planens kobling til niveausummen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparér</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparér basismodellens gulvrelationer</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparér basismodellens gulvrelationer    (denne indstilling er tidskrævende)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparationen er afsluttet</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparér kundedatabase  (registrerede kundedata)</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparation afsluttet</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparér relationer mellem objekter og objektsæt</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparér relationen mellem objekter og objektsæt</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparér rummenes gulvrelationer</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparér brugerdatabase</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Repareret autoinc-indeks</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparerer</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparerer, vent venligst...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportlayout:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportlayout</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Nulstil placeringen af "Kalvora"s hovedvindue</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Nulstil adgangskode</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Nulstil adgangskode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Resultatfelt</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Resultatfelt...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Resultatfelter</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultater fra Kalvoras datareparationsværktøj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Højrejustér</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Gruppering/sortering af rum</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Rum+</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Rotér rengøringsdage til venstre</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Rotér rengøringsdage til højre</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Rotér grundig gulv til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Rotér grundig gulv til højre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Rotér grundig gulv/inventar til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Rotér grundig gulv/inventar til højre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Rotér grundig inventar til venstre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Rotér grundig inventar til højre</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Antal rækker</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Antal rækker...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Rækkehøjde</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Rækkehøjde...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Kør reparation</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOP !</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TILLÆGSTID</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Lønninger</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Løn</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Løn...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lør</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Gem   </translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Gem fejl i fil</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Gem som systemark...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Gem kategorioplysninger.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Gem objekt</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Gem oplysninger om tillægstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Gem på disk...</translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Søg efter PDOXUSRS.LCK-filer</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Søg efter PDOXUSRS.NET-filer</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søgeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Søger efter inaktive brugere.....</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Vælg arbejdsplan(er)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Vælg et billede.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Vælg alle med ledig tid i arbejdsplanens arbejdsdele</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Vælg alle med ledige arbejdsdele i arbejdsplanen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Vælg kundedatabase</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Vælg kundedatabasens placering</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Vælg database</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Vælg indstillinger</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Vælg brugerdatabase</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Vælg brugerdatabasens placering</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Vælg arbejdsplan...</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Valgt database:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Valgte opgaver.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Valgt arbejdsplan</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Sæt alle frekvenser til gns. daglige operationer</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Angiv standardværdier</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Sæt denne tid på alle andre dage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Skiftrunder</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Runder i skiftarbejde</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Skiftarbejde</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kort beskrivelse</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kort note</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Vis klassisk farvning af ledig tid</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Vis klassisk visning af rumtid</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Vis alle opgaver</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Vis tilknyttede arbejds-/objekttyper</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Vis kun brugte opgaver</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Vises som gennemsnitligt dagligt areal og tid.</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Vises som samlet dagligt areal og tid.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Viste opgaver</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Vist trimrunde&#13;
(brug [Shift]+knap for at vælge flere)</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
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
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciel</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Hovedr.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Region/land</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Søn</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Till.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tillægstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Svensk lang dato</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Svensk kort dato</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synkroniseringshandling</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformation...</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systemindstillinger:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systemindstillinger</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemark</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Tabellen kan ikke genopbygges.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Tabellen har ingen strukturfejl.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Tabellen skal genopbygges manuelt.</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Opgaver delvist valgt af andre arbejdsplaner.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Opgaver valgt af andre arbejdsplaner.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrøn</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Team-/gruppeoplysninger</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Tekstfiler (*.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Grd. gulv</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Grd. inv.</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Resultatfeltet findes på dette ark eller på et af underarkene!</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Følgende bruger(e) skal logge af:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Den nye brugers adgangskode er standardadgangskoden: %1&#13;
Husk at skifte den, nu eller senere.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Programmet har registreret, at en bruger muligvis er logget på databasen,&#13;
sørg for, at ingen anden bruger er logget på, før du fortsætter.&#13;
Fejlen kan skyldes et tidligere uventet programnedbrud i&#13;
Kalvora. I så fald kan du roligt fortsætte.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Reparationen er afsluttet, og der var fejl!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Reparationen er afsluttet, og der var ingen fejl!</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Der er ingen gyldig forbindelse mellem basismodellens sæt og objektsættet!&#13;
Ret indstillingerne i basissættet.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dette er IKKE en kundedatabase, men en brugerdatabase.  Find i stedet en kundedatabase.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dette er IKKE en brugerdatabase, men en kundedatabase.  Find i stedet en brugerdatabase.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Grundig-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Grundig-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Tusind- og decimalseparator</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Tidsdetaljer</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tid pr. 2 uger</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tid pr. 3 uger</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tid pr. 4 uger</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tid pr. halvår</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tid pr. måned</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tid pr. kvartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tid pr. uge</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tid pr. år</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Til arbejdsplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>I alt %1</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunder</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Trim-1</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Trim-2</translation>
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
        <translation>Sand</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>BRUGEREN STANDSEDE DEN IGANGVÆRENDE REPARATION....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Fjern tildelingen af valgte 'rum'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underliggende, fra aktuel position</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Enhedsomkostning</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Enhedstid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Ikke-prioriteret opgave</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Opdaterer niveauernes afdelinger</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Opdaterer ugeplanlægning</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Brug Kalvoras søgefunktion til at finde ændrede id'er ved at søge efter '(Check ID)*' i navnet.</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brugt</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Bruges af:</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Bruges til at tildele standardtildelingen af arbejde (objekt-/arbejdstype)
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Brugeradministration</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Brugerdatabasens informationsfil findes ikke!</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Brugerindeks</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Brugeroplysninger</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Brugeren har IKKE TILLADELSE til at ændre data</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Bruger-ID</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Kontrol gennemført.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Kontrol afsluttet.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Kontrollen kunne ikke afsluttes.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Kontrollen mislykkedes.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Kontrolleret autoincrement-indeks</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Vis det valgte billede i fuld størrelse.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Viste uge(r):</translation>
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
        <source>WALL</source>
        <translation>VÆG</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VINDUE</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>AP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>VA+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Venter på svar fra %1 bruger(e)..</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uge %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Ugeplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Ugeplanlægning</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Ugeplanlægning</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Ugeplanlægning og frekvenser</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til 'økonomiområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til 'kvalitetsområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til CAD-tegningerne.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til nøgletallene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til niveaudata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til modeldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til rapportlayoutene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til systemindstillingerne.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Hvilke niveauer skal have fuld, begrænset eller ingen adgang til arbejdsplanlægningen.</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vin.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>VinAreal</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>VinOmkr.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Vindue</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vinduespolering</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Med/uden tid</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbejdsplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbejdsplanlægning:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbejdsplaner</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbejdsplanlægning</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbejdsteknisk tillægsprocent</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbejdsareal</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbejder...</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbejdsplaninfo</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbejdsplaner</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Arbejdstyper og omkostninger</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbejdstyper/omkostninger</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Du skal vælge ''Vis alle'' opgaver, før&#13;
du ændrer opgaver eller metoder</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Postnr., by</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Alle]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistent]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Gruppe A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Gruppe B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Skjult]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Ikke brugt]</translation>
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
        <translation>[Per1: metode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: metode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: metode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: metode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodetype]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plantype]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Nogle]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Hovedr.: metode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Hovedr.: metode-2]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Arbejdsleder]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østrig</translation>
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
        <translation>Færøerne</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrig</translation>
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
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Holland</translation>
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
        <translation>Skotland</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Gns.</translation>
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
        <translation>Let</translation>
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
        <translation>Mellemrengøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Eftersynsrengøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Ugentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Let</translation>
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
        <translation>Mellem</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Eftersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Uge</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Loft</translation>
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
        <translation>Ude</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillæg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Hver anden måned (6 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Anden periode</translation>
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
        <translation>Alt let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar let, gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujævnt: inventar grundigt, gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundigt</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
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
        <translation>Eft</translation>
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
        <translation>Ug</translation>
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
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Hvert andet år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Hver anden måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Hver anden uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uge</translation>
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
        <translation>To gange dagligt</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To gange om måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To gange om ugen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To gange om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gange om året</translation>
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
        <translation>Hver sjette uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uge</translation>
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
        <translation>Rengør</translation>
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
        <translation>Andet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Andet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Andet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ude</translation>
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
        <translation>Vindue</translation>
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
        <translation>Areal, produktion gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produktion gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produktion gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produktion, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produktion, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produktion, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbejdsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbejdsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbejdsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbejde gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbejde gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbejde gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskel</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto i alt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissæt</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetage-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetage-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetagenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetagenummer</translation>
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
        <translation>Beregn. omkostninger, kunderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Beregn. omkostninger, afdelingsrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Beregn. omkostninger, objekt- og metoderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Beregn. omkostninger, arbejdsplanrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Beregn. tid, arealbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Beregn. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Beregn. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Beregn. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Beregn. tid, inkl. hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Beregn. tid, objektbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Beregn. tid, simpel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Beregn. tid, trimbaseret</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifikation</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkreds</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Omkostning, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Omkostning, periode 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Omkostning, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Omkostning, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Omkostning, periode 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Omkostning, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Omkostning, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Omkostning, periode 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Omkostning, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Omkostning, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Omkostning, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Omkostning, hovedrengøring</translation>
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
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, loft</translation>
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
        <translation>Faktor, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tillægstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, væg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindue</translation>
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
        <translation>Gulvmetode, hovedrengøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengøring, metode 2</translation>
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
        <translation>Frekvensprofil, loft</translation>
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
        <translation>Frekvensprofil, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tillægstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, væg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindue</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsniveau</translation>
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
        <translation>Højde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiejnisk rumtype</translation>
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
        <translation>ISO-kode, enhver</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal billeder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Billedreferencer</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkendte inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Ufærdige inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afviste inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveaubilleder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås op</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiejneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiejneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiejneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiejneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på niveau</translation>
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
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbejdsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbejdsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbejdsledere, periode 3</translation>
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
        <translation>Primært team, hovedrengøring</translation>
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
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, total</translation>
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
        <translation>Tid, periode 2, total</translation>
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
        <translation>Tid, periode 3, total</translation>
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
        <translation>Tid, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Rumfang</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkreds</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruder</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP længde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruder</translation>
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
        <translation>VP små ruder</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Vægprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Vægflade</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vinduesprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbejdsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbejdsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbejdsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbejdsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbejdsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbejdsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbejdsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbejdsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbejdsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbejdsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbejdsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbejdsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbejdsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbejdsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbejdsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbejdsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbejdsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbejdsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbejdsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbejdsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbejdsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbejdsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbejdsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbejdsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbejdsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbejdsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbejdsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbejdsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbejdsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbejdsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbejdsplan, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbejdsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbejdsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbejdsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbejdsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbejdsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbejdsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbejdsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbejdsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbejdsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbejdsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbejdsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbejdsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbejdsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbejdsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbejdsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbejdsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbejdsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbejdsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbejdsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbejdsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbejdsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbejdsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbejdsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbejdsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbejdsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbejdsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbejdsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbejdsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbejdsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbejdsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbejdsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbejdsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbejdsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbejdsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbejdsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbejdsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbejdsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbejdsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbejdsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbejdsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbejdsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbejdsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbejdsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbejdsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbejdsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbejdsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbejdsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbejdsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbejdsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbejdsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbejdsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbejdsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbejdsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbejdsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbejdsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbejdsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbejdsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>ændret til</translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>har arbejdsplan med IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>t.</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/time:</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>side(r)</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>reference sat til -1</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
</context>
</TS>
