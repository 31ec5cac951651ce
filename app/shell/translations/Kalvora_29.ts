<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Totalt: %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 markerade objekt</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Ingen TabCon-drivrutin hittades ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Ingen ritplatta ansluten ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Ingen WinTab32-drivrutin hittades ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! OBS OBS OBS !!&#13;
&#13;
Du har markerat en bakgrundsgrafikfil. &#13;
&#13;
Är du säker på att du vill ta bort den här grafikfilen från bakgrunden?</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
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
        <translation>&amp;Lägg till  ...</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>&amp;Slå på/av valda lager</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Ram på/av</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Nästa rum</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panoreringsläge</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Föregående rum</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Skriv &amp;ut ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Åter&amp;ställ kalibrering</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Åter&amp;ställ fixpunkt</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Rum&amp;sinfo</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Sätt kal&amp;ibrering</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Sätt f&amp;ixpunkt</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Dra &amp;ifrån yta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoomläge</translation>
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
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(I förekommande fall)  Specifika arbetsplaner/avdelningar</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(I förekommande fall) Specifikt urval, typ 1 - Ändra rapportnamnet på rapporten?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(I förekommande fall) Specifikt urval, typ 2 - Ändra rapportnamnet på rapporten?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 månad</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 vecka</translation>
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
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 veckor</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>En viss %1 är vald som filter på de visade rutnätsdata.&#13;
Vill du tillfälligt namnge ritningen efter den valda %2?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Aktuell period</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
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
        <source>Additional Info</source>
        <translation>Ytterligare info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alla (*.*)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. eller pgm.</translation>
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
        <source>Alternativ Id</source>
        <translation>Alternativt id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt namn</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Vinkel: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Tillämpar ändringar ...</translation>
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
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Är du säker på att du vill ta bort ritningsdata (inklusive texter) från alla valda nivåer i huvudträdet?&#13;
De berörda "rummen" visas gråaktigt markerade på ritningen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Är du säker på att du vill ta bort grafiken som är markerad på fliken Ritning?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Är du säker på att du vill ta bort texterna från de valda objekten?</translation>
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
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Är du säker på att du vill ta bort det här objektet&#13;
och dess anslutna element?</translation>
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
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Är du säker på att du vill återställa textankaret på de valda objekten?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Är du säker på att du vill skapa rumsritningar &#13;
från DXF-lagret:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Är du säker på att du vill läsa in den valda filen igen?</translation>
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
        <translation>Yta</translation>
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
        <translation>Yta brutto</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Yta netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Yta totalt</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Yta/omkrets</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tilldela</translation>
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
        <source>Assign Symbol</source>
        <translation>Tilldela symbol</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Tilldela flera symboler...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Tilldela det valda rutnätet till de rum som klickas på med penseln.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Tilldela den valda symbolen till ett rum</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Tilldelade arbetsplaner</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tilldelat:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Tilldelar</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tilldelning</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Tilldelningsfel!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>Assistent-ID</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Assistentnamn</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(er)</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Godkänn automatiskt överskrivning av en tidigare skriven fil  -  Varning ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Lägg automatiskt PDF i kundens dokumentmapp om den finns. Annars i databasmappen.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Välj automatiskt det nya rummet efter ritning</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Genomsn. daglig tid</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Genomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basmodell(er)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basarbete</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Bas/trim</translation>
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
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Bakom</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapp</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmappar (*.bmp)</translation>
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
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Fet enkel</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Både bas- och trimarbete</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Flytta längst fram</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Byggnads-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Byggnadsnamn</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knapp %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-inställningar</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-inställningar (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beräkna skala</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Beräkna längd: Sätt 1:a punkten ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Beräkna längd: Sätt nästa punkt ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Beräkna ny skala: Sätt 1:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Beräkna ny skala: Sätt 2:a punkten ... (på digitizern)</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrering: Sätt 1:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sätt 2:a punkten ... (på digitizern)</translation>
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
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Tak-id</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Taknamn</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Ändra bakgrund</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Ändra färg(er) a&amp;utomatiskt</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Ändra bakgrund</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Ändra teckensnitt</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Ändra visningsläge</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Ändra textinfo på rum som inte omfattas&#13;
av ett "specifikt" urval nedan.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändra...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Ändring av ritningens yta/ytor ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Ändring av ritningskvalitet ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Städrunda</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Stäng den valda digitizerprofilen</translation>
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
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Färgtilldelning (automatisk)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Färg på/av</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Färgskala - från vald till nedersta posten</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Färgskala - från översta till nedersta posten</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Färgskala - från översta till vald post</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Färgskala - från översta via vald (referenspunkt) till nedersta posten</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Färger (F/B)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolumn(er)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolumn(er):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-port</translation>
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
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentarer &amp; anteckningar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsät&amp;t ritning</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopiera - Markerad text i PDF-läsaren kan kopieras till urklipp.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Kopiera ritning till nivå</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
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
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kostnad, bas</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kostnad, totalt</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kostnad, trim</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Create new room</source>
        <translation>Skapa nytt rum</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Skapa rum med ritning från det aktiva DXF-lagret med "slutna polylinjer"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Skapa ny nivå</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Skapa rum från DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-flödeskontroll för utdata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nuvarande</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Nuvarande yta</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Kundbunden</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundnamn</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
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
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>BORTTAGNING AV BAKGRUNDSGRAFIKFIL</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>BORTTAGNING AV GRAFIK FÖR DET MARKERADE I HUVUDTRÄDET</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-ritning (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databitar</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datum-id  (t.ex. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lista över standardteckensnitt</translation>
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
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Ta bort sektion</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Borttagning av markerad grafik</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Ta bort objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Avdelning A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Avdelning B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Avdelning C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Avdelning D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Avdelning E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Avdelning F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Avdelning G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Avdelning H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Avdelning I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Avdelning J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Avdelningar, typ %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Tilldelning av digitizerknappar</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizerprofilens ID-nummer</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizerprofilens namn (dubbelklicka för att välja en standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizerinställningar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Visningsformat</translation>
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
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Vill du tillämpa ändringarna på de markerade rummen?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Vill du tilldela symboler till alla markerade rum?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Vill du ändra %1 markerade objekt till: %2?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vill du räkna om ytan/ytorna för de markerade objekten?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Docka</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Docka bredvid huvudträdet</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Docka till vänster om ritningen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Docka till höger om ritningen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Docka igen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Kör inte urval</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Spara inte ändringarna.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Dörrnr</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dubbel linje</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Rita &amp;linjer</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Ri&amp;ta väggar</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ritning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Ritningsverktyg</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Ritningsnamn:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Ritningsegenskaper</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Ritning/teckenförklaring</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-flödeskontroll för utdata</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flödeskontroll för indata</translation>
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
        <source>Edit Section</source>
        <translation>Redigera sektion</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Redigera rutnät</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Aktivera komprimering för mindre filer (tidskrävande)</translation>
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
        <source>Enter name</source>
        <translation>Ange namn</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Skriv söktext här...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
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
        <source>Error in calculated length</source>
        <translation>Fel i beräknad längd</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fel i skala</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fel i sektion</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fel i zoom-%</translation>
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
        <source>Even</source>
        <translation>Jämn</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Uteslut arbetsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Exportera CAD-inställningar</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Exportera CAD-inställningar...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Exportera CAD-inställningar</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externa ritningar</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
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
        <source>Feet</source>
        <translation>Fot</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Sök rum som hör till den markerade sektionen</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fixpunkt: Sätt 1:a punkten ... (på skärmen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fixpunkt: Sätt 2:a punkten ... (på digitizern)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Byt bakgrunds- och förgrundsfärgerna</translation>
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
        <source>Floor ID</source>
        <translation>Våningens ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Våningens ID</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Våningens namn</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Våningens namn</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Golvtyp(er)</translation>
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
        <source>Floor id</source>
        <translation>Golv-id</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Golvmetoder</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Golvnamn</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Golvtyps-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Golvtypsnamn</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flödeskontroll</translation>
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
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Mappen finns INTE !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Mappen finns och är OK</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Teckensnitt.....</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Team</translation>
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
        <translation>Ram</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Ramfärg</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Ramstil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Ramtjocklek</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rambredd</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledigt:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frekvenser</translation>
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
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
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
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Framtida</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hämta en standardprofil för digitizer</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikegenskaper</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rutnätstyp</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rutnätsstorlek %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Gruppera/markera inspektioner efter</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Gruppering A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppering B</translation>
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
        <source>Handshake</source>
        <translation>Handskakning</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Maskinvara (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Maskinvara (Rts/Cts)</translation>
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
        <translation>Rubrikteckensnitt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höjd (mm)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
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
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Hur många nivåer som ska vara synliga</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiennivåer</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienisk rumstyp(er)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mportera ...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID:t finns redan!</translation>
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
        <source>ISO Text 1</source>
        <translation>ISO-text 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-text 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-text 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-text 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-text 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-text 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-texter</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifiering</translation>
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
        <translation>Brittiskt enhetssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>Importera CAD-inställningar</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importera CAD-inställningar...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importera CAD-inställningar</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importera systemdata</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importera systemteckensnitt</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importera systemmönster</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importera systemets rumstexter</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importera systemets sektionslayouter</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importera systemdata?</translation>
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
        <translation>Framför</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tum</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Ta med arbetsplan</translation>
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
        <translation>Index/nummer</translation>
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
        <translation>Initiering</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initiera</translation>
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
        <source>Input new calculated length in cm.</source>
        <translation>Ange ny beräknad längd i cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Ange ny skala</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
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
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspektionsresultat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspektionsresultat, godkänd/underkänd</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Val av inspektion</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektörs-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektörsnamn</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektör(er)</translation>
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
        <translation>Gränssnitt</translation>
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
        <translation>Inventarier</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Id för inventarier</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Namn på inventarier</translation>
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
        <translation>Inaktivitet kan inte tilldelas genom den valda rutnätstypen.&#13;
Välj aktivitetsstatus som rutnätstyp för den här tilldelningen.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobbplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gemensamt pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gemensam pgm.kod</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Lager %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Lager&amp;färg ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Lagrets placering</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Ledar-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Ledarnamn</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Vänster knapp</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Teckenförklaring</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Längd: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Nivågrafik</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nivånamn</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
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
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lås/lås upp grafik</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Låst grafik</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabrikat</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Skapa PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Skapa PDF (utskrivbar dokumentfil) av ritningar</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Gör en kopia av filen och lägg den i kundens databasmapp.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Skapa rum från DXF</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Redigera filnamnet manuellt innan PDF-filen skapas</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Måttenhet:</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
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
        <translation>Metriskt enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrotum</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Engelska mil</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (tusendels tum)</translation>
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
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout eller rapportritning saknas</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Ändra - Filen kan ändras i program som kan skriva PDF.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Musen över</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Flytta bakom ritningen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flytta framför ritningen</translation>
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
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygienprofil(er)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygienprofiler</translation>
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
        <source>NIR hygiene profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Namn på rapport</translation>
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
        <translation>Nytt teckensnitt</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Ny sektion</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Ny yta</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Den nya beräknade längden måste vara mellan 10 och 10000 cm.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 namn</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 namn</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Ingen justering</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Ingen ram</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Ingen inspektion</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Inga rum kunde skapas: välj i trädet den nivå som rummen ska ligga under.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ospecifik textinfo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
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
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Inte standardteckensnitt!</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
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
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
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
        <translation>Objektval</translation>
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
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Udda</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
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
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Öppna grafikfil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Öppnar fönster för förhandsgranskning</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Other Scale</source>
        <translation>Annan skala</translation>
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
        <source>Outdoor</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Utomhus-id</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Utomhusnamn</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-filer</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mönstertyp</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mönstertyp X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Mönstret kan inte ändras!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mönsteregenskap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Mönster.....</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Giltighetsperiod</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisk/storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Behörigheter</translation>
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
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Pgm.-koder</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Ange den "verkliga" storleken på en del av nivågrafiken&#13;
och peka sedan ut den på skärmen (vänster/höger eller topp/botten)</translation>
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
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Peka på en rad med musen och tryck på den puckknapp som ska utföra den.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Symbolernas placering när de tilldelas rum.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Tryck Ctrl+%1 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Tryck Ctrl+1 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Tryck Ctrl+2 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Tryck Ctrl+3 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Tryck Ctrl+4 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Tryck Ctrl+5 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Tryck Ctrl+6 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Tryck Ctrl+7 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Tryck Ctrl+8 för att slå på eller av objektet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Förhands&amp;granska ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Skriv ut sektion (till PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Utskrivbar - PDF-filen kan skrivas ut.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Utskrivet med Kalvora, ver. # från Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Skriver ut ritningar</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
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
        <translation>Program 1, prioriterat</translation>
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
        <translation>Program 2, prioriterat</translation>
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
        <translation>Program 3, prioriterat</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, text</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programtext 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programtext 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programtext 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programalternativ 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programalternativ 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programalternativ 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programkod</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programtyp</translation>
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
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Kvalitets-id</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspektion</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Kvalitetsnamn</translation>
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
        <source>Quick Access (Saved)</source>
        <translation>Snabbåtkomst (sparad)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>ÅTERSTÄLLNING AV TEXTANKARE</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Slumpvis</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Slumpvis - på alla</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Slumpvis - på valda</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Slumpvis - på otilldelade</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Läser ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Räkna om nivå vid tilldelning/borttagning</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Hämta standard</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Senaste/aktuella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Uppdatera data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Uppdatera rutnätslistan och data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Uppdatera ritningen</translation>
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
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Ta bort rutnät av den valda typen från de rum som klickas på med penseln.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Ta bort urvalet av specifika arbetsplaner.</translation>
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
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnamn</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Återställ färger till DXF</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Upplösning: %1 lpi  </translation>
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
        <source>Revision ID</source>
        <translation>Revisions-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisionsdatum</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Höger knapp</translation>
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
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Rumsgrupp(er)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Rumsgrupper</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rumsinfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rumsinfofönster</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Rumsstorlek</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Rumstextlayouter</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Rumstexter.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Texter på rumsritningar</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rumsinfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rumsinformation</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Rumstexter</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rum valda för inspektion / inspekterade</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Rum kunde inte skapas från DXF-lagret:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Rum skapades från lagren:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytta arbetet åt vänster.&#13;
&#13;
Kombinerat med:&#13;
[Shift] för flyttning av inventarier&#13;
[Ctrl]   för flyttning av golv&#13;
&#13;
[Ctrl] + [Shift]  för flyttning av både golv och inventarier</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytta arbetet åt höger.&#13;
&#13;
Kombinerat med:&#13;
[Shift] för flyttning av inventarier&#13;
[Ctrl]   för flyttning av golv&#13;
&#13;
[Ctrl] + [Shift]  för flyttning av både golv och inventarier</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Roterad (avråds)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-flödeskontroll för indata</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kör urval</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Spara alla ändringar av inställningarna.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Spara som standard</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Spara objekt</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Skala 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Skala ritning</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skala nivågrafik</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Skala vald nivågrafik</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Skala efter mätning av yta:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Skala efter det markerade rummets yta:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalfaktor</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Skalan måste vara mellan 1:25 och 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Skala det valda efter procent:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Skala det valda efter skalvärden:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Skala valda delar av ritningen</translation>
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
        <source>Section Layouts</source>
        <translation>Sektionslayouter</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Sektionslayouter.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Sektionsinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lista över sektionslayouter</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Sektionslayouter</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Sektionsnamn</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Sektionsverktyg</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sektioner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Välj "TabCon"-drivrutin eller kommunikationsport</translation>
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
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Välj assistent(er)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Välj avdelning(ar), typ %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Välj golvtyp(er)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Välj hygienisk rumstyp(er)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Välj inspektör(er)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Välj NIR-hygienprofil(er)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Välj kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Välj rumsgrupp(er)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Välj serviceprofil(er)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Välj arbetsledare</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Välj team</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Välj en målmapp</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Välj ett filnamnsformat</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Välj en objekttyp:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Välj undertyp till rutnätstypen</translation>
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
        <source>Select workplans</source>
        <translation>Välj arbetsplaner</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Vald arbetstyp och städrunda</translation>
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
        <translation>Valda rum (på ritningen)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Flytta längst bak</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Skickar uppgifterna från flikarna Allmänt och Avancerat till den valda COM-porten.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Separat alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Separat pgm.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofil(er)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-id</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicenamn</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Sätt kalibrering</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Använd färgtema %1</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Sätt slumpvisa färger/mönster på alla rutnät</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Sätt slumpvisa färger/mönster på det valda rutnätet</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Ställ in känsligheten för digitizermusens rörelser.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Skugga vänster</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Skugga höger</translation>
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
        <source>Short name</source>
        <translation>Kortnamn</translation>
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
        <source>Show ID</source>
        <translation>Visa ID</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Visa namn</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Visa endast veckoplaneringsinfo vid specifik filtrering</translation>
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
        <source>Show amount for each grid element.</source>
        <translation>Visa antal för varje rutnätselement.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Visa antal på varje rutnät</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Visa yta för varje rutnätselement.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Visa yta på varje rutnät</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Visa som</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Visa tilldelning före inaktivitet</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Visa tom markering</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Visa inaktiv markering</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Visa info:</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Visa synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Visa använda / alla</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Visade data:</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Enkel fet</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkel linje</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Storlek %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Fäst mot &amp;rutnät</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Fäst mot &amp;hjälplinjer</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Fäst mot rutnät</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Programvara (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Några</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellanslag</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Specifikt för %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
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
        <source>Std.Font</source>
        <translation>Std.-teckensnitt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbitar</translation>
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
        <source>Sub Type</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Tilläggstid-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Tilläggstidsnamn</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Systemdatafilen saknas!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systemrelation</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Tillfälligt namngiven efter det specifika urvalet?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test av digitizerinställningarna</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Text efter:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Text före:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Textlayout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Textlayouter</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Textinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Textlayouter</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texter, långa</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texter, delvis korta</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Texter, korta</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 namn</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 namn</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Layouten saknas; välj en i listan.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Namnet får inte vara tomt!</translation>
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
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Teckensnittet "%1" kan inte tas bort: rumstexten "%2" i "%3" använder det.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Det lager som nästa tilldelade symboler placeras på.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Bilden %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Bilden kan inte läsas: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Bilden är större än %1 x %2 pixlar.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Rapporten får inte vara tom; välj en i listan.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Rumstextuppsättningen "%1" kan inte tas bort: kunden "%2" använder den.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Sektionslayouten "%1" kan inte tas bort: sektionen "%2" använder den.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolernas storlek när de tilldelas rum.</translation>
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
        <translation>Inget standardteckensnitt har definierats!</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Den här systemdatafilen saknas eller finns inte i mappen UserTemplate.&#13;
&#13;
Kontakta Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grdl. golvdagar</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grdl. inv.dagar</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grundliga
dagar</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dagar med grundlig golvstädning</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dagar med grundlig städning av inventarier</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Grundligt golv</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Grundligt golv och inventarier</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Grundligt golv eller inventarier</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Grundligt golv eller inventarier, uppdelat</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grundligt arbete på: (ÄNNU INTE IMPLEMENTERAT)</translation>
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
        <source>Time, basis</source>
        <translation>Tid, bas</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tid, totalt</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tid, trim</translation>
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
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Till höjd</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Till bredd</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>För att inte skriva över data som du kan ha ändrat&#13;
lägger den här importen till systemdata till dina nuvarande data.&#13;
Därför kan en eller flera uppgifter&#13;
förekomma dubbelt efter importen.&#13;
&#13;
Vill du fortsätta importera systemdata?</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Växla</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Genomskinlig bakgrundsfärg</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimrunda</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrundor</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbete</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 namn</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 namn</translation>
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
        <source>Turn layers on and off for visibility</source>
        <translation>Slå på och av lager för synlighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skalningstyp</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Tilldelningsläget kan inte användas medan de synliga ritningsdelarna går utöver "kund".&#13;
&#13;
Ändra de synliga ritningsnivåerna i menyn [Visa] -&gt; [Synliga nivåer].</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Unikt id  (skapas automatiskt)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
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
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Använda/alla</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Användardefinierad</translation>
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
        <translation>Användaren har INTE BEHÖRIGHET att ändra data</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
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
        <translation>Visa</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>Visa &amp;utskriftssektioner</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Visa bild</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Visa utskriftssektioner (på/av)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Visa ritningens egenskaper</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Visa den valda bilden i full storlek.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighet</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Synligt &amp;rutnät</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Synliga &amp;hjälplinjer</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Synliga nivåer</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Synlig grafik</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Synliga lager</translation>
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
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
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
        <source>Wall</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Väggprocent</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Väggyta</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Vägg-id</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Väggnamn</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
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
        <source>Weekplan selection</source>
        <translation>Val av veckoplan</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Veckoplanering</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visningsläge för veckoplanering</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Bredd (mm)</translation>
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
        <source>Window Percentage</source>
        <translation>Fönsterprocent</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Fönster-id</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Fönsternamn</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbetsplaner</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbetsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbetsplan X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbetsplan(er)</translation>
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
        <translation>Filterval för arbetstyp</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-koordinater</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-värde (cm)</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm.  (10-10000 cm.)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-flödeskontroll för indata</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-flödeskontroll för utdata</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-koordinater</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-värde (cm)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma i&amp;n</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zooma till &amp;allt</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zooma t&amp;ill valda</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% måste vara mellan 1 och 5000 %</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Aktiv]</translation>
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
        <translation>[Inaktiv]</translation>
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
        <translation>[Låst]</translation>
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
        <translation>[Senast använda]</translation>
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
        <translation>[Standard]</translation>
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
        <translation>[Olåst]</translation>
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
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>och visa</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basmodell</translation>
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
        <source>department</source>
        <translation>avdelning</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>golvtyp</translation>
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
        <source>hygienic rooom type</source>
        <translation>hygienisk rumstyp</translation>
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
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioriterat</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>rumsgrupp</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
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
        <source>workplan</source>
        <translation>arbetsplan</translation>
    </message>
</context>
</TS>
