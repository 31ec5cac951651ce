<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-beroende(*)]</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (oberoende av plantyp)</translation>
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
        <source> [%1 items selected]</source>
        <translation> [%1 poster valda]</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Inget arbete"-dagar</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tidsskillnad mellan möbleringsnivåer.</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/s)</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, period %2</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 summor %3 %4</translation>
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
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>K&amp;listra in</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Skriv ut ...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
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
        <translation>'%1' är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Period %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 veckor</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 veckor</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 veckor</translation>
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
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen basuppsättning tilldelad &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Ingen koppling &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Ingen finns &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet finns inte! &gt;&gt;</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLA PERIODER (1-3) - Tilldela markerade frekv. till "Alla perioder"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptansintervall</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Aktiv yta</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktiva rum</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Lägg till metoder för flera valda objekt</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Lägg till riskpunkter</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Lägg till metoder för flera valda objekt</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Tilläggskrav</translation>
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
        <translation>Alla</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alla tillgängliga</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alla nivåer?</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alla valda kunder</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alla valda nivåer</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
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
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. programkoder, period %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternativa program, period 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternativa program, period 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternativa program, period 3</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternativ programkod, period %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Antal dagar</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Tillämpa korrigering på följande information</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Är du säker på att du vill kopiera markerade frekvenser&#13;
till alla andra frekvensprofiler?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Är du säker på att du vill kopiera markerade tidsdata&#13;
till alla andra tidskolumner?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Är du säker på att du vill ta bort alla markerade&#13;
frekvenser och återställa dem till värdet 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Är du säker på att du vill ta bort alla markerade&#13;
tids- och/eller kostnadsfält och återställa dem till värdet 0?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Är du säker på att du vill ta bort den här periodprofilen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Är du säker på att du vill ta bort den här kalendern?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Är du säker på att du vill återställa det visade årets arbetsdagar till kalenderdagarna?</translation>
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
        <translation>Är du säker på att du vill ändra arbetstypskopplingen för alla valda metoder?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Yta (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Ytbaserad</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Ytbaserade beräkningsdata, min/m²</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Visa yta</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Yta/enkel beräkn.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Ytbaserad datarepresentation.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Fråga vid ogiltig koppling</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Tilldela hygienisk rumstyp:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>Tilldela NIR-profil:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Tilldela rumsgrupp:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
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
        <translation>Högst %1 poster kan markeras.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Autoinspektion</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Fyll automatiskt i kravets standardvärde när inspektionen av rummet är klar.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Skapa automatiskt ett namn för den valda periodprofilen.</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Genomsnittliga dagliga kostnader</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Genomsnittlig daglig arbetsyta</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basuppsättning</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basuppsättningar</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Konverteringsfil för basmodeller:</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basmodeller omräknade.</translation>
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
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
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
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Beräkna alla element (inventarier, vägg osv.) som ytbaserade element (större yta = mer tid)</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Beräkna objekt som ytbaserad tid</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beräkning</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Beräkningsdata</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Beräkningsalternativ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdagar</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendrar</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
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
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Tak.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Tak.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Takuppsättning</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Takmetod</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Taktyper &amp; metoder, inklusive takbaserade inventarier</translation>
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
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Ändra arbetstyp (för valda metoder)</translation>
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
        <source>Change incorrect programcodes?</source>
        <translation>Rätta felaktiga programkoder?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Byt kalenderår.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Byt tidsformat (kan ändras i användarinställningarna)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Byt till ID</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Ändring av info påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Bock(ar)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Bock(ar) som krävs för acceptans.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Bockar</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkretsbaserad</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Städyta</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Städteknisk tilläggsprocent</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Rensa alla markerade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Stäng fönstret</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängt</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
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
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Kommentar/länk</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Kommentar/anteckning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Koppling</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Konvertera från fil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Kopiera objektdetaljer från en annan basmodell</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Kopiera objektdetaljer från denna basmodell</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Kopiera den valda basmodellens objektdetaljer till alla valda basmodeller (i denna vy).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Kopiera följande information</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Kopiera frekvenser</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Kopiera info till följande plantyp(er)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Kopiera plantypsinfo</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Kopiera markerade</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Kopiera markerade frekvenser till alla andra frekvenskolumner</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Kopiera markerade tidsdata till alla andra tidskolumner</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Kopiera markerade till frekvenskolumn</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Kopiera markerade till tidskolumn %1</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Kopiering av plantypsdata påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Rätta info för följande plantyp(er)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Rätta serviceinfo vid korrigering</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runda</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnader</translation>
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
        <translation>Klipp &amp;ut</translation>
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
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Aktuell vald kund</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Aktuell vald nivå</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Aktuell uppsättning:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundkorrigeringscenter</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>BORTTAGNING</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Data beräknas som m²-baserade data.</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimaler</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standardvärde</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standardbock(ar):</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Förvalt värde:</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Ta bort (Del)</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Ta bort ogiltiga kopplingar</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Tar bort</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Ta bort markerade</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beskrivningen är lika med programkoden</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beskrivningar............</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Utv.-alternativ</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Alternativ för utvecklare</translation>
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
        <source>Do NOT copy to locked levels!</source>
        <translation>Kopiera INTE till låsta nivåer!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>Hämta INTE på låsta nivåer!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Gör ingenting</translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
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
        <translation>Spara inte kategoriinformation.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Spara inte information om tilläggstid.</translation>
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
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Redigera instruktioner</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Redigera periodprofil </translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Redigera objektmetod</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Redigera objektmetodens tid</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Aktivera möjligheten att ändra "Inmatningstyp"</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Aktivera provtagning vid inspektion av ett utrymme med detta tilläggskrav.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Aktivering</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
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
        <translation>Exportera...</translation>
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
        <source>F&amp;unction</source>
        <translation>F&amp;unktion</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>M.N.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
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
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Golv.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Golv.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Golvuppsättning</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Golvbunden</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Golvkoppling</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Golvfaktor</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Golvinfo</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Golvmetod</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Golvmetoder</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Golvtyp (oberoende av plantyp)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Golvtyps-id</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Golvtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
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
        <source>Freq</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Frekv.profil</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frekvens-id %1</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frekvensmodellkoppling</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frekvensprofilkopplingar</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frekvenstabell</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensuppdelning</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Från basmodell:</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Från frekvens:</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Från plantyp</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Full - 9</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Möbleringsnivå (oberoende av plantyp)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tid per möbleringsnivå</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Gruppelement</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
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
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjälp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjälp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helgdagar</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygienisk rumstyps-id</translation>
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
        <source>INSTA-800</source>
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>INSTA-800 kvalitetsnivå</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kod %1</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Påverkanstyp</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Påverkanstyp</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Orenheter</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Orenhet %1</translation>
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
        <source>Inactive Area</source>
        <translation>Inaktiv yta</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inaktiva rum</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Ta med ytbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med ytbaserade tidsdata i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Ta med objektbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Ta med objektbaserade tidsdata i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Ta med enkla tidsbaserade data</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Ta med enkla tidsbaserade data i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Ta med trimbaserade data i beräkningen av basmodellens totala tid.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Ta med trimbaserade tidsdata</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infolist Conversion</source>
        <translation>Konvertering av infolistor</translation>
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
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Inmatningsintervall</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Inmatningstyp</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Inmatningstyp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspektera</translation>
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
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Invalid connection</source>
        <translation>Ogiltig koppling</translation>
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
        <translation>Inventarier</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Uppsättning inventarier</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Metod för inventarier</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Objekt för inventarier, metoder, frekvensmodeller och frekvenser.</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Stora rutor</translation>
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
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Nivåtyp</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Lätt - 1</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Länkreferenser</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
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
        <translation>Manuellt inmatade tidsdata för en eller flera möbleringsnivåer.</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metoder</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Metoder, periodisk 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Metoder, periodisk 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Metoder, periodisk 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Metoder, periodisk 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Metoder, storstädning</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Metoder, storstädning</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Metoder, period %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/max</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum till maximum (bokstäver eller siffror)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum till maximum (procent eller värden)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Månader/år</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda hygieniska rumstypen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda NIR-profilen.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Mer än en basmodell är vald som mottagare av den valda rumsgruppen.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>NIR / beräkn.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygienprofiler</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygienprofiler och rumsstatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-orenheter</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-orenhet</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-profil (primär)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-profil (sekundär)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-profil (tertiär)</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-riskpunkt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-riskpunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-rumsstatusinformation</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>INTE OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Namn/kort</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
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
        <source>New Period profile</source>
        <translation>Ny periodprofil</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Ingen påverkan</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antal fönster</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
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
        <translation>Normal metod</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normal metod 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normal metod 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normala rutor</translation>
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
        <translation>Anteckning</translation>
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
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Objekt / metod</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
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
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objektuppsättning</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objektuppsättningar</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbaserad datarepresentation.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objektuppsättningar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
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
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Moment med dagliga frekvenser utförs i dessa perioder</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Vanliga</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andra metoder</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Annat arbete, typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Annat arbete, typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Annat arbete, typ 3</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Utomhusuppsättning</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Utomhusarbete</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Utomhuselementtyper &amp; metoder</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Utomhusmetod</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utomhusarbete</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Över:</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIOD 1 - Tilldela markerade frekv. till "Period 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIOD 2 - Tilldela markerade frekv. till "Period 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIOD 3 - Tilldela markerade frekv. till "Period 3"</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Parametertexter och standardvärden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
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
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omkrets</translation>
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
        <translation>Period %1 alternativt program-id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Namn på period %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Period %1 programkod</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Period %1 program-id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Period - dagar</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Program, period 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Program, period 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Program, period 3</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodprofil</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Perioddefinition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodlängd</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodprofiler</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodisk</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodisk 1, metod %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodisk 2, metod %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk städning 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk städning 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodisk metod %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodiska rundor och storstädningsrundor per år</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodiskt arbete och storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioder</translation>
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
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personer (t.ex. elever, arbetsplatser)</translation>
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
        <translation>Pgm. &amp;&amp; frekv.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysiska egenskaper</translation>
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
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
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
        <translation>Tryck Ctrl+%1 för att aktivera eller inaktivera objektet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Förhandsgranska basuppsättning</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Skriv ut ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Skriv ut basuppsättning</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Förhands&amp;granska ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Produktion, yta/timme</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Produktion, yta/timme (genomsnitt per dag)</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Programinfo</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programkod, period %1</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programtext, period %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programkodsbeskrivning</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programkodsbeskrivningar</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programkodsinfo</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programkodstexter, period %1</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programkoder, period %1</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Program, period %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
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
        <source>Qual.</source>
        <translation>Kval.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Kval.profil</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kvalitetsprofilkoppling</translation>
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
        <source>Quality profile connection</source>
        <translation>Kvalitetsprofilkoppling</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Kvalitetsprofil-id</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMVÄND - acceptans ligger utanför valt intervall</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Läs till fil</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Räkna om</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Räkna om alla basmodeller i alla basuppsättningar.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Räkna om alla basmodeller i basuppsättningen.</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>Räkna om de valda basmodellerna.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Räknar om</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Förlopp för omräkning</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hämta basmodellinfo</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hämta golvmetoder</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hämta serviceprofilinfo</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Hämta följande information</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Hämtningen påverkar alla kundrelaterade nivåer!&#13;
Är det korrekt?</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Gäller</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Underkänn</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Underkänn rum</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Underkännandeintervall</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Villkor för underkännande:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Ta bort objektdubbletter från valda basmodeller</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Ersätt objektens typrelationer</translation>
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
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Kravdefinition</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Återställning</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Riskpunkter</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Rumsgr.</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>Välj "&amp;alla"</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>Välj &amp;alla</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Provtagning</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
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
        <source>Save category informations.</source>
        <translation>Spara kategoriinformation.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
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
        <translation>Spara information om tilläggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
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
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>Välj i&amp;nga</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Välj basmodell(er)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Välj enskilt</translation>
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
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Välj de bockar som krävs för acceptans:</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Välj underkännandepunkten:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Välj underkännandevärden för bock(ar):</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Vald och ovanför i listan</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Vald och nedanför i listan</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Valda konverteringspunkter</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Valpunkter</translation>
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
        <source>Serv.profile</source>
        <translation>Serv.profil</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Val av serviceprofil</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Servicenivå</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-id</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Uppsättning</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Ange koppling till tilläggskrav för valda basmodeller</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Sätt helgdagar till noll</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Ange hygienisk rumstyp för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (primär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (sekundär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>Ange NIR-profil (tertiär) för valda basmodeller</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Ange rumsgrupp för valda basmodeller</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Ange info för följande plantyp(er)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Ange namn</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Kortnamn/kolumnnamn</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Visa...</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Enkla beräkningsdata, minuter</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Enkel datarepresentation.</translation>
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
        <source>Small panes</source>
        <translation>Små rutor</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Speciella alternativ?</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Uppdelning</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Storstädningsmetod %1</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Storstädning, metod %1</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Starta omräkning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Startar omräkning av basmodeller.</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Stoppa omräkning</translation>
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
        <translation>Dra av från rummets yta vid beräkning av golvtid.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Tilläggstidsuppsättning</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Tilläggstidsmetod</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Ytsmuts</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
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
        <source>System sheet</source>
        <translation type="unfinished"></translation>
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
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Tillfällig basmodell</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiär</translation>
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
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Konverteringsfilen "%1" kan inte läsas.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Konverteringsfilen "%1" konverterar ingenting.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Konverteringsfilen byter namn på "%2" (%1) till "%3", som inte finns.</translation>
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
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Nivån "%1 %2" hänvisar till något som inte finns (%3 "%4").&#13;
Ta bort kopplingen?</translation>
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
        <translation>När ett rum inspekteras med Tulm kvalitetsinspektion&#13;
och listan med tilläggskrav öppnas,&#13;
fylls detta tilläggskrav i med standardvärdet när rummet lämnas&#13;
och man i Tulm går tillbaka till rumslistan,&#13;
även om kravet inte har angetts.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Det verkar vara problem med "kalenderprofilfilen".&#13;
&#13;
Kontrollera inställningarna under System- &amp; databasalternativ.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Grundlig 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Grundlig 2</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grundlig metod</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundlig met.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Grundlig metod 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Grundlig metod 2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tid %1</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tid 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tid 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tid 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tid 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tid 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tidstabell</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tid/runda</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tidsuppsättning</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Till basmodell:</translation>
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
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Till plantyp(er)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Total yta</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Rum totalt</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Totalt antal dagar per år</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Totalt antal veckor per år</translation>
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
        <source>Trim 1</source>
        <translation>Trim 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Trim 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Trimmetod</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmetod 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmetod 2</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrundor</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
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
        <translation>Under:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhetsbaserad</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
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
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Använd denna som standardmetod för objektet.</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Använda objektuppsättningar</translation>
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
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validera och rätta programkoder.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>FP-frekvenser</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>FP-parametrar</translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Vägg.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Vägg.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Vägguppsättning</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Väggmetod</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Väggtyper &amp; metoder, inklusive väggbaserade inventarier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Varningsstatus</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Skräp/damm/fläckar</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Veckor/år</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Vilka perioder instruktionen gäller:</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Vilka tidsdata ska ingå i basmodellens beräknade tid</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Vilka arbetstyper instruktionen gäller:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fönst.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Fönsteruppsättning</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Data och parametrar för fönsterputs</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Fönstertyper &amp; metoder</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Fönstermetod</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Fönsterrelaterade data</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbetsdagar</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbetsyta</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Arbetsmånader per år</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Arbetsveckor per år</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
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
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>Du har valt några speciella alternativ!&#13;
Är du säker på att dessa ritningsrelaterade enheter (yta eller omkrets) ska hämtas från basmodellen?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valt att validera och rätta programkoder.&#13;
Det innebär att alla basmodeller med en "felaktig" (för hög) programkod&#13;
ändras till en giltig och INTE kan återställas till den ursprungliga.&#13;
&#13;
Vill du ändå fortsätta?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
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
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Vänsterklicka] för att visa filen i Utforskaren.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Vänsterklicka] för att visa filen i Utforskaren.&#13;
[Högerklicka] för att öppna filen.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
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
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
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
        <source>basis model</source>
        <translation>basmodell</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>kostnader</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>kostnader per m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dagar/period</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dagar/år</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>golv</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>golvtyp</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frekvensprofil</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienisk rumstyp</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventarier</translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>month</source>
        <translation>månad</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this</source>
        <translation>varav</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>utomhus</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>per %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per år</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>perioder/år</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>tilläggstid</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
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
        <source>walls</source>
        <translation>väggar</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>fönster</translation>
    </message>
</context>
</TS>
